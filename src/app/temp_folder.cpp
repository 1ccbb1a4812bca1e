#include "app/temp_folder.h"

#include <QApplication>

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::string& folder()
{
    static std::string path;
    return path;
}

std::string& prefix()
{
    static std::string path;
    return path;
}

// A new private folder under base, or "" when it cannot be made.
std::string makePrivateFolder(const std::string& base)
{
    if (base.empty())
        return {};
    std::string pattern = (fs::path(base) / "TIRV-XXXXXX").string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (mkdtemp(buffer.data()) == nullptr)  // mode 0700, a name nobody can guess
        return {};
    return std::string(buffer.data());
}

// The system's temporary folder: $TMPDIR, else /tmp. (The standard library's
// temp_directory_path() would read TEMP too, which is the folder that failed.)
std::string systemTempFolder()
{
    const char* tmpdir = std::getenv("TMPDIR");
    return tmpdir && *tmpdir ? std::string(tmpdir) : std::string("/tmp");
}

}  // namespace

bool MakeTempFolder()
{
    std::error_code error;
    if (!folder().empty() && fs::is_directory(folder(), error))
        return true;
    const char* temp = std::getenv("TEMP");
    std::string made = makePrivateFolder(temp ? temp : "");
    if (made.empty())
        made = makePrivateFolder(systemTempFolder());
    folder() = made;
    prefix() = made.empty() ? std::string() : (fs::path(made) / "tirv_").string();
    return !made.empty();
}

const std::string& TempFolder()
{
    return folder();
}

const std::string& TempPrefix()
{
    return prefix();
}

void DeleteTempFiles()
{
    if (folder().empty())
        return;
    std::error_code error;
    for (fs::directory_iterator it(folder(), error), end; !error && it != end; it.increment(error)) {
        if (it->path().filename().string().starts_with("tirv_"))
            fs::remove(it->path(), error);  // a link is removed, never followed
    }
    fs::remove(folder(), error);
    folder().clear();
    prefix().clear();
}

void QuitProgram()
{
    DeleteTempFiles();
    QApplication::closeAllWindows();
    QCoreApplication::exit(0);
}
