#pragma once

#include <QTextBrowser>

#include <filesystem>

// The help window's browser (Wb): it reads the pages and pictures of the manual itself,
// only those that help/manual_file.h accepts from the manual's folder; any other
// resource a page names (a picture elsewhere, a device, a named pipe) stays empty.
// The file a local address names.
std::filesystem::path LocalPathOf(const QUrl& url);

class HelpBrowser : public QTextBrowser {
public:
    explicit HelpBrowser(QWidget* parent = nullptr);

    void setManualFolder(const std::filesystem::path& folder) { m_manualFolder = folder; }
    const std::filesystem::path& manualFolder() const { return m_manualFolder; }

    QVariant loadResource(int type, const QUrl& name) override;

private:
    std::filesystem::path m_manualFolder;
};
