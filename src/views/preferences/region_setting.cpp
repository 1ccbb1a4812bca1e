#include "views/preferences/region_setting.h"

#include <QSettings>

namespace {

// The settings file: ~/.config/calendrier-perpetuel/calendrier.conf on Linux.
const QString Organization = QStringLiteral("calendrier-perpetuel");
const QString Program = QStringLiteral("calendrier");
const QString RegionKey = QStringLiteral("region");

}  // namespace

void LoadRegionSetting()
{
    const QSettings settings(Organization, Program);
    const std::string key = settings.value(RegionKey).toString().toStdString();
    SetShownRegion(RegionOfKey(key).value_or(Region::Metropole));
}

void ChooseRegion(Region region)
{
    SetShownRegion(region);
    const std::string_view key = NamesOf(region).key;
    QSettings settings(Organization, Program);
    settings.setValue(RegionKey, QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size())));
}
