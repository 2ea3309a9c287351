#pragma once

#include <QValidator>

namespace ponipuramu {

// Keeps line breaks out of a single-line text box: QLineEdit takes them in from a paste.
class SingleLineValidator : public QValidator {
  public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
};

} // namespace ponipuramu
