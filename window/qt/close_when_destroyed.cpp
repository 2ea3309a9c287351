#include "close_when_destroyed.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMetaObject>
#include <QWidget>

#include <xcb/xcb.h>

namespace ponipuramu {

namespace {

class DestroyWatch final : public QObject, public QAbstractNativeEventFilter {
  public:
    DestroyWatch(QWidget& window, bool* destroyed)
        : QObject(&window), window_(window), id_(window.winId()), destroyed_(destroyed)
    {
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) == XCB_DESTROY_NOTIFY &&
            reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window == id_) {
            if (destroyed_)
                *destroyed_ = true;
            // After the event, not inside Qt's handling of it.
            QMetaObject::invokeMethod(&window_, &QWidget::close, Qt::QueuedConnection);
        }
        return false;
    }

  private:
    QWidget& window_;
    const WId id_;
    bool* destroyed_;
};

} // namespace

void closeWhenDestroyed(QWidget& window, bool* destroyed)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    // Owned by the window, and so gone with it.
    QCoreApplication::instance()->installNativeEventFilter(new DestroyWatch(window, destroyed));
}

} // namespace ponipuramu
