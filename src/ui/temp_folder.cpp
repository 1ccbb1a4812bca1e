// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/temp_folder.h"

#include <QDir>
#include <QLockFile>
#include <QTemporaryDir>

#include <memory>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString FolderPattern = QStringLiteral("TIRV-XXXXXX");
// Held while the program runs: a folder whose lock is stale was left by a process that
// crashed or was killed.
const QString LockName = QStringLiteral("tirv_verrou");

struct TempFolderState {
    std::unique_ptr<QTemporaryDir> dir;  // removes itself, contents included, when reset
    std::unique_ptr<QLockFile> lock;     // reset before the folder goes
    std::string folder;
    std::string prefix;
};

TempFolderState& state()
{
    static TempFolderState s;
    return s;
}

// Whether path is, without following a link, this user's folder or plain file.
bool isOurs(const QString& path, bool folder)
{
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return false;
    const bool kindOk = folder ? S_ISDIR(info.st_mode) : S_ISREG(info.st_mode);
    return kindOk && info.st_uid == ::geteuid();
}

// Removes the folders of base that earlier runs of the program left behind: this user's
// private TIRV-* folders whose lock names a process that is gone. A folder without a
// lock may be one another run is making; a held lock is never taken.
void removeStaleFolders(const QString& base)
{
    if (base.isEmpty())
        return;
    const QStringList names = QDir(base).entryList(
        {QStringLiteral("TIRV-??????")}, QDir::Dirs | QDir::Hidden | QDir::System | QDir::CaseSensitive);
    for (const QString& name : names) {
        const QString folder = base + u'/' + name;
        const QString lockPath = folder + u'/' + LockName;
        if (!isOurs(folder, true) || !isOurs(lockPath, false))
            continue;
        QLockFile lock(lockPath);
        lock.setStaleLockTime(0);  // stale only when its process is gone, never by age
        if (!lock.tryLock(0))
            continue;
        QDir dir(folder);
        const QStringList inside = dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
        for (const QString& entry : inside) {
            if (entry == LockName)
                continue;
            const QFileInfo info(dir.filePath(entry));
            if (info.isDir() && !info.isSymLink())
                QDir(info.filePath()).removeRecursively();  // links inside are removed, not followed
            else
                dir.remove(entry);
        }
        lock.unlock();  // removes the lock file
        QDir(base).rmdir(name);
    }
}

// A new private folder under base (mode 0700, a name nobody can guess) holding its lock,
// or nothing.
bool makePrivateFolder(TempFolderState& s, const QString& base)
{
    if (base.isEmpty())
        return false;
    auto dir = std::make_unique<QTemporaryDir>(base + u'/' + FolderPattern);
    if (!dir->isValid())
        return false;
    auto lock = std::make_unique<QLockFile>(dir->filePath(LockName));
    if (!lock->tryLock(0))
        return false;
    s.dir = std::move(dir);
    s.lock = std::move(lock);
    return true;
}

}  // namespace

bool MakeTempFolder()
{
    TempFolderState& s = state();
    if (s.dir && QDir(s.dir->path()).exists())
        return true;
    DeleteTempFiles();
    const QString temp = qEnvironmentVariable("TEMP");
    const QString system = QDir::tempPath();  // $TMPDIR, else /tmp
    removeStaleFolders(temp);
    if (system != temp)
        removeStaleFolders(system);
    const bool made = makePrivateFolder(s, temp) || makePrivateFolder(s, system);
    s.folder = made ? s.dir->path().toStdString() : std::string();
    s.prefix = made ? s.dir->filePath(QStringLiteral("tirv_")).toStdString() : std::string();
    return made;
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
    s.lock.reset();
    s.dir.reset();
    s.folder.clear();
    s.prefix.clear();
}
