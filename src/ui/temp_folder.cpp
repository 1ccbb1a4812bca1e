#include "ui/temp_folder.h"

#include <QDir>
#include <QTemporaryDir>

#include <memory>

namespace {

struct TempFolderState {
    std::unique_ptr<QTemporaryDir> dir;  // removes itself, contents included, when reset
    std::string folder;
    std::string prefix;
};

TempFolderState& state()
{
    static TempFolderState s;
    return s;
}

// A new private folder under base (mode 0700, a name nobody can guess), or nothing.
std::unique_ptr<QTemporaryDir> makePrivateFolder(const QString& base)
{
    if (base.isEmpty())
        return nullptr;
    auto dir = std::make_unique<QTemporaryDir>(base + QStringLiteral("/TIRV-XXXXXX"));
    return dir->isValid() ? std::move(dir) : nullptr;
}

}  // namespace

bool MakeTempFolder()
{
    TempFolderState& s = state();
    if (s.dir && QDir(s.dir->path()).exists())
        return true;
    s.dir = makePrivateFolder(qEnvironmentVariable("TEMP"));
    if (!s.dir)
        s.dir = makePrivateFolder(QDir::tempPath());  // $TMPDIR, else /tmp
    s.folder = s.dir ? s.dir->path().toStdString() : std::string();
    s.prefix = s.dir ? s.dir->filePath(QStringLiteral("tirv_")).toStdString() : std::string();
    return s.dir != nullptr;
}

const std::string& TempFolder()
{
    return state().folder;
}

const std::string& TempPrefix()
{
    return state().prefix;
}

void DeleteTempFiles()
{
    TempFolderState& s = state();
    s.dir.reset();
    s.folder.clear();
    s.prefix.clear();
}
