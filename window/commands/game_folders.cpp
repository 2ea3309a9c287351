#include "game_folders.h"

#include "pet/number.h"

#include <optional>
#include <string>
#include <system_error>

namespace ponipuramu {

std::filesystem::path pictureFolder(const GameFolders& folders)
{
    return folders.pictures / pictureFolderName;
}

std::filesystem::path pictureFile(const std::filesystem::path& pictureFolder, const PetPicture& picture)
{
    switch (picture.kind) {
    case PetPicture::Kind::Dead:
        return pictureFolder / "dead.kelo";
    case PetPicture::Kind::Ending:
        return pictureFolder / "end.kelo";
    case PetPicture::Kind::Frame:
        break;
    }
    // The numbers are joined without a separator, so their order is part of the file name.
    return pictureFolder /
           ("mf" + numberText(picture.age) + numberText(picture.shape) + numberText(picture.frame) + ".kelo");
}

bool sameFile(const PetPicture& a, const PetPicture& b)
{
    if (a.kind != b.kind)
        return false;
    // The numbers count only for frames, since pictureFile ignores them for the other two kinds.
    return a.kind != PetPicture::Kind::Frame || (a.age == b.age && a.shape == b.shape && a.frame == b.frame);
}

Expected<GameFolders> findGameFolders(const FoundFolder& program, const Installation& installation,
                                      const FoundFolder& dataHome)
{
    if (!program.ok()) {
        // Set aside: the first folder not found is the one said.
        dataHome.ignore();
        return program.error();
    }
    const std::filesystem::path& folder = *program;
    std::error_code ignored;
    if (!std::filesystem::exists(folder / installation.laidDown, ignored)) {
        // Set aside: a portable folder keeps nothing in the data home.
        dataHome.ignore();
        return portableFolders(folder);
    }
    if (!dataHome.ok())
        return dataHome.error();
    std::filesystem::path pictures = (folder / installation.pictures).lexically_normal();
    if (!pictures.has_filename()) // "games/." is normal as "games/"
        pictures = pictures.parent_path();
    return GameFolders{pictures, *dataHome / "ponipuramu"};
}

namespace {

// Why the variable's value cannot hold the data home, or nothing when it can.
std::optional<Error> unusable(const char* variable, const std::filesystem::path& value)
{
    const auto fact = [&](Error::Kind kind) {
        return Error{.kind = kind, .path = value, .detail = variable};
    };
    if (!value.is_absolute())
        return fact(Error::Kind::NotAbsolute);
    std::error_code ignored;
    const std::filesystem::file_status status = std::filesystem::status(value, ignored);
    if (std::filesystem::exists(status) && !std::filesystem::is_directory(status))
        return fact(Error::Kind::NotAFolder);
    // No folder could be made there: the link stands in the way.
    if (!std::filesystem::exists(status) &&
        std::filesystem::is_symlink(std::filesystem::symlink_status(value, ignored)))
        return fact(Error::Kind::LinkToNothing);
    return std::nullopt;
}

} // namespace

FoundFolder xdgDataHome(const char* xdgDataHome, const char* home)
{
    std::optional<Error> passedOver;
    if (xdgDataHome && *xdgDataHome) {
        std::optional<Error> why = unusable("XDG_DATA_HOME", xdgDataHome);
        if (!why)
            return std::filesystem::path(xdgDataHome);
        // Only a relative one is passed over for the default, as the XDG rules say.
        if (std::filesystem::path(xdgDataHome).is_absolute())
            return dataHomeNotFound(std::move(*why));
        passedOver = std::move(why);
    }
    // What HOME is, after what XDG_DATA_HOME was when it was passed over.
    const auto homeFact = [&](Error fact) {
        return dataHomeNotFound(passedOver ? std::move(*passedOver).because(std::move(fact))
                                           : std::move(fact));
    };
    if (!home || !*home) {
        // With neither set, both are said.
        if (!passedOver)
            passedOver = Error{.kind = Error::Kind::Unset, .detail = "XDG_DATA_HOME"};
        return homeFact({.kind = Error::Kind::Unset, .detail = "HOME"});
    }
    if (std::optional<Error> why = unusable("HOME", home))
        return homeFact(std::move(*why));
    return std::filesystem::path(home) / ".local" / "share";
}

Error programFolderNotFound(Error why)
{
    return Error{.kind = Error::Kind::ProgramFolderNotFound}.because(std::move(why));
}

Error dataHomeNotFound(Error why)
{
    return Error{.kind = Error::Kind::DataHomeNotFound}.because(std::move(why));
}

Expected<> makeSaveFolder(const std::filesystem::path& folder)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error)
        return success();
    return Error{.kind = Error::Kind::FolderNotMade, .path = folder}.because(
        systemError("create_directories", codeOf(error), folder));
}

} // namespace ponipuramu
