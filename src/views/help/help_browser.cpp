#include "views/help/help_browser.h"

#include "help/manual_file.h"

HelpBrowser::HelpBrowser(QWidget* parent)
    : QTextBrowser(parent)
{
}

QVariant HelpBrowser::loadResource(int /*type*/, const QUrl& name)
{
    // An empty value, not a null one: on a null value the document would read the file
    // itself, unchecked.
    const QByteArray refused;
    const QUrl url = name.isRelative() ? source().resolved(name) : name;
    if (!url.isLocalFile() || m_manualFolder.empty())
        return refused;
    const ManualFile file =
        ReadManualFile(m_manualFolder, LocalPathOf(url));
    if (!file.refusal.empty())
        return refused;
    return QByteArray::fromStdString(file.bytes);
}

std::filesystem::path LocalPathOf(const QUrl& url)
{
    return std::filesystem::path(url.toLocalFile().toStdString());
}
