#include "firmware/IoFailure.h"

#include <sys/stat.h>

#include <cerrno>

namespace flashwright {

IoFailure::IoFailure(std::int32_t code) : std::runtime_error(IoFailureMessage(code)), code_(code), message_(what()) {}

std::string IoFailureMessage(std::int32_t code) {
  switch (code) {
    case 2:
      return "Fichier introuvable";
    case 3:
      return "Nom de fichier incorrect";
    case 4:
      return "Trop de fichiers ouverts";
    case 5:
      return "Accès au fichier refusé";
    case EndOfFileCode:
      return "Lecture au-delà de la fin de fichier";
    case ShortWriteCode:
      return "Disque plein";
    case 106:
      return "Saisie numérique incorrecte";
    default:
      return "Erreur E/S " + std::to_string(code);
  }
}

std::string ErrorBoxText(std::string_view message) {
  std::string text(message);
  if (!text.empty() && static_cast<unsigned char>(text.back()) > static_cast<unsigned char>('.')) text += '.';
  return text;
}

namespace {

// open(2) says ENOENT both for a missing file and for a missing folder on its path;
// Windows tells them apart, so look at the folder that would hold the file.
bool FolderOfPathExists(const std::string& path) {
  std::string p = path;
  while (p.size() > 1 && p.back() == '/') p.pop_back();
  const auto slash = p.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : p.substr(0, slash);
  struct stat info {};
  return ::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

std::int32_t SystemErrorCode(int error, const std::string& path) {
  switch (error) {
    case ENOENT:
      return !path.empty() && FolderOfPathExists(path) ? 2 : 3;
    case ENOTDIR:
      return 3;
    case EMFILE:
    case ENFILE:
      return 4;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
      return 5;
    case EBADF:
      return 6;
    case EINVAL:
      return 87;
    case ENOSPC:
    case EDQUOT:
      return 112;
    case ENAMETOOLONG:
      return 206;
    case EFBIG:
      return 223;
    case EBUSY:
    case ETXTBSY:
      return 32;
    case EIO:
      return 1117;
    case ELOOP:
      return 1921;
    default:
      return error;
  }
}

}  // namespace flashwright
