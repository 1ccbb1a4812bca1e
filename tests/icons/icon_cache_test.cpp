// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "icons/icon_cache.h"

#include "engine/file_bytes.h"
#include "engine/whole_file.h"
#include "icons/icon_store.h"
#include "scratch_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace std::string_literals;

namespace {

std::string PictureOf(std::size_t size, char fill)
{
    std::string picture = "GIF89a";
    picture.resize(size - 1, fill);
    return picture + "\x3B";
}

// Each test gets a fresh folder holding "work" (the working folder: store, marker,
// sources) and "temp" (the private temporary folder, mode 0700).
class IconCacheTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directory(m_work);
        fs::create_directory(m_temp);
        fs::permissions(m_temp, fs::perms::owner_all);
    }

    fs::path store() const { return m_work / "tirvicon.dat"; }
    void writeFile(const fs::path& path, const std::string& bytes) const
    {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    std::string readFile(const fs::path& path) const
    {
        return ReadFileBytes(path, 1 << 20).value_or("<absent>");
    }
    ExtractResult unpack(const std::string& storeBytes) const
    {
        writeFile(store(), storeBytes);
        return ExtractIconStore(ExtractUnpack, store(), m_temp);
    }
    // Every path under the test's folder, to show that nothing was written elsewhere.
    std::set<fs::path> everything() const
    {
        std::set<fs::path> paths;
        for (const auto& entry : fs::recursive_directory_iterator(m_root.path()))
            paths.insert(entry.path());
        return paths;
    }

    ScratchFolder m_root{"icons"};
    fs::path m_work = m_root / "work", m_temp = m_root / "temp";
};

const std::string PaquesTip = "P\xE2ques";

} // namespace

TEST_F(IconCacheTest, TheWorkedExampleUnpacksTo107Bytes)
{
    ASSERT_EQ(unpack(WriteIconStore({{"paques", PaquesTip, PictureOf(100, 'p')}})), ExtractResult::Done);
    const std::string file = readFile(m_temp / "tirv_paques.gif");
    ASSERT_EQ(file.size(), 107u);
    EXPECT_EQ(file.substr(0, 99), PictureOf(100, 'p').substr(0, 99));
    EXPECT_EQ(file.substr(99), "\0P\xE2ques\x06"s);
    EXPECT_EQ(readFile(m_temp / "tirv_cache.tmp"), "");
    EXPECT_EQ(UnpackedIconTip(file), PaquesTip);
}

TEST_F(IconCacheTest, StoresWithoutIconsStillMarkTheFolder)
{
    for (const std::string& bytes : {""s, std::string(6, '\0')}) {
        fs::remove(m_temp / "tirv_cache.tmp");
        EXPECT_EQ(unpack(bytes), ExtractResult::Done);
        EXPECT_EQ(fs::directory_iterator(m_temp)->path().filename(), "tirv_cache.tmp");
        EXPECT_EQ(std::distance(fs::directory_iterator(m_temp), {}), 1);
    }
}

TEST_F(IconCacheTest, OnceMarkedAChangedStoreHasNoEffect)
{
    ASSERT_EQ(unpack(WriteIconStore({{"paques", PaquesTip, PictureOf(100, 'p')}})), ExtractResult::Done);
    EXPECT_EQ(unpack(WriteIconStore({{"paques", "autre", PictureOf(50, 'q')},
                                     {"noel", "No\xEBl", PictureOf(20, 'n')}})),
              ExtractResult::AlreadyUnpacked);
    EXPECT_EQ(readFile(m_temp / "tirv_paques.gif").size(), 107u);
    EXPECT_FALSE(fs::exists(m_temp / "tirv_noel.gif"));
}

TEST_F(IconCacheTest, WithoutAStoreNothingIsMarked)
{
    EXPECT_EQ(ExtractIconStore(ExtractUnpack, std::nullopt, m_temp), ExtractResult::NoStore);
    EXPECT_EQ(ExtractIconStore(ExtractUnpack, m_work / "absent.dat", m_temp), ExtractResult::NoStore);
    EXPECT_TRUE(fs::is_empty(m_temp));
}

TEST_F(IconCacheTest, AnOlderLongerFileIsReplacedWhole)
{
    writeFile(m_temp / "tirv_paques.gif", std::string(5000, 'o'));
    ASSERT_EQ(unpack(WriteIconStore({{"paques", PaquesTip, PictureOf(100, 'p')}})), ExtractResult::Done);
    const std::string file = readFile(m_temp / "tirv_paques.gif");
    EXPECT_EQ(file.size(), 107u);
    EXPECT_EQ(UnpackedIconTip(file), PaquesTip);  // the length byte is the last one
}

TEST_F(IconCacheTest, LinksInTheFolderAreReplacedNotFollowed)
{
    const fs::path outside = m_root / "victim";
    writeFile(outside, "keep me");
    fs::create_symlink(outside, m_temp / "tirv_paques.gif");
    fs::create_hard_link(outside, m_temp / "tirv_noel.gif");
    ASSERT_EQ(unpack(WriteIconStore({{"paques", PaquesTip, PictureOf(100, 'p')},
                                     {"noel", "", PictureOf(10, 'n')}})),
              ExtractResult::Done);
    EXPECT_EQ(readFile(outside), "keep me");
    EXPECT_FALSE(fs::is_symlink(m_temp / "tirv_paques.gif"));
    EXPECT_EQ(readFile(m_temp / "tirv_paques.gif").size(), 107u);
    EXPECT_EQ(readFile(m_temp / "tirv_noel.gif").size(), 11u);
}

TEST_F(IconCacheTest, ATemporaryFolderThatIsALinkIsNotWrittenThrough)
{
    const fs::path elsewhere = m_root / "elsewhere";
    fs::create_directory(elsewhere);
    fs::create_directory_symlink(elsewhere, m_root / "linked");
    writeFile(store(), WriteIconStore({{"paques", PaquesTip, PictureOf(100, 'p')}}));
    EXPECT_EQ(ExtractIconStore(ExtractUnpack, store(), m_root / "linked"), ExtractResult::Stopped);
    EXPECT_TRUE(fs::is_empty(elsewhere));
}

TEST_F(IconCacheTest, HostileStoresWriteNothingOutsideTheFolder)
{
    const std::string picture = PictureOf(40, 'h');
    const std::string good = WriteIconStore({{"noel", "", picture}});
    const std::string goodRecord = good.substr(0, good.size() - 6);
    const auto word = [](unsigned w) { return std::string{char(w & 0xFF), char(w >> 8)}; };
    const struct {
        const char* name;
        std::string bytes;
        ExtractResult result;
    } cases[] = {
        {"key ../x", WriteIconStore({{"../x", "", picture}, {"noel", "", picture}}), ExtractResult::Done},
        {"key a/b", WriteIconStore({{"a/b", "", picture}, {"noel", "", picture}}), ExtractResult::Done},
        {"key /tmp/abs", WriteIconStore({{"/tmp/abs", "", picture}, {"noel", "", picture}}),
         ExtractResult::Done},
        {"huge L1", goodRecord + word(5) + word(0xFFFF) + "abc", ExtractResult::Stopped},
        {"truncated record", goodRecord + word(5) + word(4) + "no", ExtractResult::Stopped},
        {"N = 32767 at the end", goodRecord + word(32767) + word(1) + "a" + word(0) + word(0),
         ExtractResult::Stopped},
        {"tip of 256 bytes", WriteIconStore({{"noel", "", picture}, {"x", std::string(256, 't'), picture}}),
         ExtractResult::Stopped},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(m_temp);
        fs::create_directory(m_temp);
        std::set<fs::path> expected = everything();
        expected.erase(store());
        EXPECT_EQ(unpack(c.bytes), c.result);
        std::set<fs::path> now = everything();
        now.erase(m_temp / "tirv_noel.gif");   // the good record before or after
        now.erase(m_temp / "tirv_cache.tmp");  // marked only when the store was read to its end
        now.erase(store());
        EXPECT_EQ(now, expected);
        EXPECT_EQ(readFile(m_temp / "tirv_noel.gif").substr(0, 39), picture.substr(0, 39));
        EXPECT_EQ(fs::exists(m_temp / "tirv_cache.tmp"), c.result == ExtractResult::Done);
    }
}

TEST_F(IconCacheTest, AStoreCutShortIsUnpackedAsFarAsItGoesAndTriedAgain)
{
    const std::string whole = WriteIconStore({{"noel", "No\xEBl", PictureOf(40, 'n')},
                                              {"paques", PaquesTip, PictureOf(100, 'p')}});
    const std::string cut = whole.substr(0, whole.size() - 30);  // inside the second picture
    EXPECT_EQ(unpack(cut), ExtractResult::Stopped);
    EXPECT_EQ(UnpackedIconTip(readFile(m_temp / "tirv_noel.gif")), "No\xEBl");
    EXPECT_FALSE(fs::exists(m_temp / "tirv_paques.gif"));
    EXPECT_FALSE(fs::exists(m_temp / "tirv_cache.tmp"));

    // Unmarked, the next call reads the store again: once it is whole, all of it.
    EXPECT_EQ(unpack(whole), ExtractResult::Done);
    EXPECT_EQ(UnpackedIconTip(readFile(m_temp / "tirv_paques.gif")), PaquesTip);
    EXPECT_TRUE(fs::exists(m_temp / "tirv_cache.tmp"));
}

// Past a file-size limit an icon is not unpacked at all, rather than cut short, and the
// folder stays unmarked. Run in a child, whose limit does not reach the test program.
TEST_F(IconCacheTest, AnIconPastAFileSizeLimitIsLeftOut)
{
    writeFile(store(), WriteIconStore({{"noel", "No\xEBl", PictureOf(100, 'n')},
                                       {"paques", PaquesTip, PictureOf(4000, 'p')}}));
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        IgnoreFileSizeSignal();
        const rlimit limit{2048, 2048};
        setrlimit(RLIMIT_FSIZE, &limit);
        _exit(ExtractIconStore(ExtractUnpack, store(), m_temp) == ExtractResult::Stopped ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(UnpackedIconTip(readFile(m_temp / "tirv_noel.gif")), "No\xEBl");
    EXPECT_FALSE(fs::exists(m_temp / "tirv_paques.gif"));
    EXPECT_FALSE(fs::exists(m_temp / "tirv_cache.tmp"));
}

TEST_F(IconCacheTest, NamedPipesAreNeitherWaitedForNorRead)
{
    // Each read would wait for a writer for good if the pipe were opened plainly.
    ASSERT_EQ(mkfifo(store().c_str(), 0600), 0);
    EXPECT_EQ(ExtractIconStore(ExtractUnpack, store(), m_temp), ExtractResult::NoStore);
    EXPECT_TRUE(fs::is_empty(m_temp));

    fs::remove(store());
    writeFile(m_work / "paques.gif", PictureOf(100, 'p'));
    ASSERT_EQ(mkfifo((m_work / "paques.txt").c_str(), 0600), 0);  // its tip: none
    ASSERT_EQ(mkfifo((m_work / "noel.gif").c_str(), 0600), 0);    // no picture: skipped
    ASSERT_EQ(BuildIconStore(m_work, store()), "");
    EXPECT_EQ(readFile(store()), WriteIconStore({{"paques", "", PictureOf(100, 'p')}}));

    // The maintenance marker only needs to open; a pipe does, at once.
    ASSERT_EQ(mkfifo((m_work / "qdmarku4.bmp").c_str(), 0600), 0);
    EXPECT_TRUE(MarkerPresent(m_work));
}

TEST_F(IconCacheTest, AMissingFolderIsReported)
{
    fs::remove_all(m_temp);
    EXPECT_EQ(unpack(WriteIconStore({{"paques", PaquesTip, PictureOf(100, 'p')}})),
              ExtractResult::FolderMissing);
    EXPECT_EQ(unpack(""), ExtractResult::FolderMissing);  // the marker cannot be made either
}

TEST_F(IconCacheTest, FlatteningWritesLoosePicturesAndTips)
{
    writeFile(store(), WriteIconStore({{"paques", PaquesTip, PictureOf(100, 'p')}}));
    EXPECT_EQ(ExtractIconStore(ExtractFlatten, store(), m_temp), ExtractResult::Stopped);  // never unpacked
    EXPECT_FALSE(fs::exists(m_temp / "tirv_paques.txt"));

    ASSERT_EQ(ExtractIconStore(ExtractUnpack, store(), m_temp), ExtractResult::Done);
    ASSERT_EQ(ExtractIconStore(ExtractFlatten, store(), m_temp), ExtractResult::Done);
    const std::string picture = readFile(m_temp / "tirv_paques.gif");
    EXPECT_EQ(picture.size(), 100u);
    EXPECT_EQ(picture.back(), '\0');
    EXPECT_EQ(readFile(m_temp / "tirv_paques.txt"), PaquesTip);
}

TEST(UnpackedIconTip, TheLastByteCountsTheTipBeforeIt)
{
    const struct {
        const char* name;
        std::string bytes;
        std::optional<std::string> tip;
    } cases[] = {
        {"tip", "GIFxP\xE2ques\x06"s, "P\xE2ques"},
        {"no tip", "GIFx\x00"s, ""},
        {"tip is all before", "abc\x03"s, "abc"},
        {"T too large", "abc\x04"s, std::nullopt},
        {"empty file", "", std::nullopt},
        {"over 32768 bytes", std::string(32768, 'x') + "\x01"s, std::nullopt},
        {"32768 bytes", std::string(32767, 'x') + "\x01"s, "x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto tip = UnpackedIconTip(c.bytes);
        EXPECT_EQ(tip.has_value(), c.tip.has_value());
        if (tip && c.tip) {
            EXPECT_EQ(*tip, *c.tip);
        }
    }
}

TEST_F(IconCacheTest, BuildingTheStoreFromLooseFiles)
{
    writeFile(m_work / "paques.gif", PictureOf(100, 'p'));
    writeFile(m_work / "paques.txt", "P\xE2ques\r\nsecond line\r\n");
    writeFile(m_work / "noel.gif", PictureOf(30, 'n'));                 // no text: empty tip
    writeFile(m_work / "marie.gif", "");                                // empty: skipped
    writeFile(m_work / "basile.gif", PictureOf(32769, 'b'));            // too big: skipped
    writeFile(m_work / "genevieve.gif", PictureOf(32768, 'g'));         // the largest kept
    writeFile(store(), std::string(200000, '\xFF'));  // an older, longer store

    ASSERT_EQ(BuildIconStore(m_work, store()), "");
    // NameList order: the saints from 1 January, then the feasts (PÂQUES before NOËL).
    const std::string expected = WriteIconStore({{"genevieve", "", PictureOf(32768, 'g')},
                                                 {"paques", "P\xE2ques", PictureOf(100, 'p')},
                                                 {"noel", "", PictureOf(30, 'n')}});
    EXPECT_TRUE(readFile(store()) == expected);  // not EXPECT_EQ: 32 KB would be printed
}

TEST_F(IconCacheTest, AStoreThatCannotBeWrittenLeavesTheOldOne)
{
    writeFile(m_work / "paques.gif", PictureOf(100, 'p'));
    EXPECT_NE(BuildIconStore(m_work, m_work / "absent-folder" / "tirvicon.dat"), "");
    // A folder in the store's place cannot be replaced by a file; nothing is left beside it.
    fs::create_directory(store());
    writeFile(store() / "old", "old");
    EXPECT_NE(BuildIconStore(m_work, store()), "");
    EXPECT_EQ(readFile(store() / "old"), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(m_work), {}), 2);  // paques.gif, the folder
}

TEST_F(IconCacheTest, TheMarkerFileEnablesMaintenance)
{
    EXPECT_FALSE(MarkerPresent(m_work));
    writeFile(m_work / "qdmarku4.bmp", "");
    EXPECT_TRUE(MarkerPresent(m_work));
}
