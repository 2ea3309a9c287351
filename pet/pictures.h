#pragma once

#include "pet_record.h"

#include <cstdint>
#include <string>

namespace ponipuramu {

// What the picture box shows, by meaning: the window finds the picture's file and its words. It
// carries the pet's name and age for the words.
struct PetPicture {
    enum class Kind { Frame, Dead, Ending };
    Kind kind = Kind::Frame;
    std::string petName;
    std::int16_t age = 0;
    std::int16_t shape = 0; // the shape the pet grew into
    std::int16_t frame = 0; // the animation's frame
    bool operator==(const PetPicture&) const = default;
};

// The pet at its age, in its shape and its frame of the animation.
PetPicture framePicture(const PetRecord& pet);
PetPicture deadPicture(const PetRecord& pet);
PetPicture endingPicture(const PetRecord& pet);

} // namespace ponipuramu
