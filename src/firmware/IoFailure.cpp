#include "firmware/IoFailure.h"

#include <algorithm>
#include <cerrno>
#include <iterator>
#include <utility>

#include "firmware/Disk.h"
#include "firmware/Paths.h"
#include "language/Catalogue.h"

namespace flashwright {
namespace {

struct CodeRow {
  std::int32_t code;
  const char* message;      ///< French, shown by the window; nullptr: the generic "Erreur E/S N"
  const char* explanation;  ///< English, said in the language spoken
};

// Every code that a file step can raise, with the two texts that describe it.
constexpr CodeRow kCodeTexts[] = {
    {codes::CannotOpenKind, nullptr,
     N_("this kind of file cannot be opened (a socket, or a device with nothing behind it)")},
    {codes::FileNotFound, "Fichier introuvable", N_("the file does not exist")},
    {codes::PathNotFound, "Nom de fichier incorrect", N_("a folder on its path does not exist")},
    {codes::TooManyOpenFiles, "Trop de fichiers ouverts", N_("too many files are open")},
    {codes::AccessDenied, "Accès au fichier refusé", N_("access denied, or the path is a folder")},
    {codes::InvalidHandle, nullptr, N_("the file handle is not valid")},
    {15, nullptr, N_("the drive does not exist")},
    {19, nullptr, N_("the disk is write-protected")},
    {21, nullptr, N_("the device is not ready")},
    {codes::SharingViolation, nullptr, N_("the file is in use")},
    {33, nullptr, N_("another program has locked a part of the file")},
    {codes::FileExists, nullptr, N_("the file exists")},
    {66, nullptr, N_("the name is a device's (CON, AUX, PRN, COM1, LPT1, ...), and no such device is there")},
    {codes::InvalidParameter, nullptr, N_("the request is not valid for this file")},
    {EndOfFileCode, "Lecture au-delà de la fin de fichier", N_("the file ended before the bytes that were to be read")},
    {ShortWriteCode, "Disque plein", N_("the disk took fewer bytes than were written")},
    {106, "Saisie numérique incorrecte", N_("a number was not valid")},
    {codes::DiskFull, nullptr, N_("the disk is full")},
    {123, nullptr, N_("the name holds a character Windows does not allow in names (< > : \" | ? *)")},
    {161, nullptr, N_("the path is not valid")},
    {codes::AlreadyExists, nullptr, N_("a file or folder of that name exists")},
    {codes::NameTooLong, nullptr, N_("the file name or its path is too long")},
    {codes::FileTooLarge, nullptr, N_("the file would be larger than the system allows")},
    {codes::PipeClosed, nullptr, N_("the pipe is closed: nothing reads it any more")},
    {codes::NotAFolder, nullptr, N_("a file stands where a folder is needed")},
    {codes::DeviceError, nullptr, N_("the device reported an input/output error")},
    {codes::TooManyLinks, nullptr, N_("the path has too many levels of symbolic links")},
};

const CodeRow* Find(std::int32_t code) {
  const auto row = std::find_if(std::begin(kCodeTexts), std::end(kCodeTexts),
                                [&](const CodeRow& text) { return text.code == code; });
  return row == std::end(kCodeTexts) ? nullptr : row;
}

bool FolderOfPathExists(const std::string& path, DiskInterface& disk) {
  FileStatus status;
  return disk.Stat(FolderOf(path), status, true) == 0 && status.type == FileType::Folder;
}

// Access is denied for one of four reasons a user can act on; which one shows at the
// path once the step has failed.
Cause WhyDenied(const std::string& path, IoStep step, DiskInterface& disk) {
  if (path.empty()) return Cause::Unseen;
  const bool writing = step == IoStep::Create || step == IoStep::Write || step == IoStep::Replace;
  const bool reading = step == IoStep::Open || step == IoStep::Read;
  FileStatus status;
  if (disk.Stat(path, status, true) == 0) {
    if (status.type == FileType::Folder) return Cause::Folder;
    if (writing && !disk.MayWrite(path)) return Cause::ReadOnlyFile;
    if (reading && !disk.MayRead(path)) return Cause::Unreadable;
  }
  // A file is written beside its destination first, so even one that exists needs a
  // folder that takes new files.
  const std::string folder = FolderOf(path);
  if (writing && disk.Stat(folder, status, true) == 0 && !disk.MayWrite(folder)) return Cause::FolderTakesNoNewFiles;
  return Cause::Unseen;
}

// A file that cannot be read as one is a device or a FIFO; a socket shows as neither.
Cause WhatKind(const std::string& path, DiskInterface& disk) {
  FileStatus status;
  if (path.empty() || disk.Stat(path, status, true) != 0) return Cause::Unseen;
  if (status.type == FileType::Device) return Cause::Device;
  return status.type == FileType::Fifo ? Cause::Pipe : Cause::Unseen;
}

// A path is not found when a folder on it is missing, or when a file stands where one of
// its folders should: the nearest part of it that exists tells which.
std::string FileInTheWay(const std::string& path, DiskInterface& disk) {
  if (path.empty()) return {};
  for (std::string at = FolderOf(path);; at = FolderOf(at)) {
    FileStatus status;
    if (disk.Stat(at, status, true) == 0) return status.type == FileType::Folder ? std::string() : at;
    if (FolderOf(at) == at) return {};
  }
}

}  // namespace

IoFailure::IoFailure(std::int32_t code, std::string path, IoStep step, Cause cause, std::string causePath)
    : std::runtime_error(IoFailureMessage(code)),
      code_(code),
      step_(step),
      message_(what()),
      path_(std::move(path)),
      cause_(cause),
      causePath_(std::move(causePath)) {}

IoFailure FailedStep(std::int32_t code, std::string path, IoStep step) {
  DiskInterface& disk = CurrentDisk();
  switch (code) {
    case codes::AccessDenied:
      return IoFailure(code, path, step, WhyDenied(path, step, disk));
    case codes::CannotOpenKind:
      return IoFailure(code, path, step, WhatKind(path, disk));
    case codes::PathNotFound:
      if (std::string file = FileInTheWay(path, disk); !file.empty())
        return IoFailure(code, std::move(path), step, Cause::FileOnPath, std::move(file));
      break;
    default:
      break;
  }
  return IoFailure(code, std::move(path), step);
}

std::string IoFailureMessage(std::int32_t code) {
  const CodeRow* row = Find(code);
  if (row != nullptr && row->message != nullptr) return row->message;
  return "Erreur E/S " + std::to_string(code);
}

std::string IoFailureExplanation(std::int32_t code) {
  const CodeRow* row = Find(code);
  if (row != nullptr) return Tr(row->explanation);
  // A code met for the first time: the system's own words for it, where it has any.
  if (std::string text = CurrentDisk().CodeText(code); !text.empty())
    // TRANSLATORS: why a file step failed, in the system's own words: {text} is what the system says of the error.
    return Format(Tr("the system says: {text}"), {{"text", text}});
  // TRANSLATORS: why a file step failed where the system has no words for it: {code} is its error code.
  return Format(Tr("the system reported error {code}"), {{"code", std::to_string(code)}});
}

std::string ErrorBoxText(std::string_view message) {
  std::string text(message);
  if (!text.empty() && static_cast<unsigned char>(text.back()) > static_cast<unsigned char>('.')) text += '.';
  return text;
}

std::int32_t SystemErrorCode(int error, const std::string& path, DiskInterface& disk) {
  const std::int32_t code = SystemErrorCode(error);
  return code == codes::FileNotFound && (path.empty() || !FolderOfPathExists(path, disk)) ? codes::PathNotFound : code;
}

std::int32_t SystemErrorCode(int error) {
  switch (error) {
    case ENOENT:
      return codes::FileNotFound;
    case ENOTDIR:
      return codes::PathNotFound;
    case EMFILE:
    case ENFILE:
      return codes::TooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
      return codes::AccessDenied;
    case ENXIO:
    case ENODEV:
      return codes::CannotOpenKind;
    case EBADF:
      return codes::InvalidHandle;
    case EINVAL:
      return codes::InvalidParameter;
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
      return codes::DiskFull;
    case ENAMETOOLONG:
      return codes::NameTooLong;
    case EFBIG:
      return codes::FileTooLarge;
    case EEXIST:
      return codes::FileExists;
    case EBUSY:
#ifdef ETXTBSY
    case ETXTBSY:
#endif
      return codes::SharingViolation;
    case EIO:
      return codes::DeviceError;
    case EPIPE:
      return codes::PipeClosed;
#ifdef ELOOP
    case ELOOP:
      return codes::TooManyLinks;
#endif
    default:
      return error;
  }
}

}  // namespace flashwright
