/*
 * Loads the meteor-shower catalogue into an edit list ordered by name, lets the base list dialog
 * edit, add and delete showers through the one-shower editor, and writes the list back at OK. An
 * added shower waits in m_pending between EditNewRecord and StoreNewRecord, so the base dialog
 * must call them in that order.
 */
#include "MeteorShowerCatDlg.h"

#include "MeteorShowerDataDlg.h"

namespace {

QString NameOfShower(const CMeteorShower& shower)
{
    return shower.m_name;
}

} // namespace

CMeteorShowerCatDlg::CMeteorShowerCatDlg(QWidget* parent)
    : CRecordListDlg(parent, QStringLiteral("Meteor Shower Catalog"), QStringLiteral("&Meteor shower:"), false),
      m_showers(NameOfShower, MeteorShowerNameLess)
{
    std::vector<CMeteorShower> showers;
    int count = 0;
    int unreadLines = 0;
    // The read result and the unread-line count are kept in m_file before the records move into
    // the list, because WriteRecords hands them to MaySaveOver at OK.
    const bool read = ReadMeteorShowerFile(showers, count, 0, &unreadLines);
    m_file = FileAsRead(GetMeteorShowerFilePath(false), read, unreadLines);
    m_showers.Assign(std::move(showers), count);
    FillList();
}

CMeteorShower CMeteorShowerCatDlg::DefaultShower()
{
    CMeteorShower shower;
    shower.m_name = QStringLiteral("Meteor Shower");
    shower.m_abbrev = QStringLiteral("MET");
    shower.m_beginMonth = shower.m_beginDay = 1;
    shower.m_endMonth = shower.m_endDay = 1;
    shower.m_maxMonth = shower.m_maxDay = 1;
    shower.m_zhr = QStringLiteral("0");
    return shower;
}

bool CMeteorShowerCatDlg::EditRecord(int index)
{
    CMeteorShowerDataDlg dlg(m_showers.At(index), this);
    if (dlg.exec() != QDialog::Accepted)
        return false;
    // Only an accepted editor overwrites the record. Cancel leaves it as it was and returns false,
    // so the base dialog does not mark the list modified.
    m_showers.At(index) = dlg.Shower();
    return true;
}

bool CMeteorShowerCatDlg::EditNewRecord(QString& name)
{
    CMeteorShowerDataDlg dlg(DefaultShower(), this);
    if (dlg.exec() != QDialog::Accepted)
        return false;
    m_pending = dlg.Shower();
    name = m_pending.m_name;
    return true;
}

bool CMeteorShowerCatDlg::WriteRecords()
{
    // What the reader left out goes only when the user says so.
    return MaySaveOver(this, GetMeteorShowerFilePath(false), m_file)
        && WriteMeteorShowerFile(m_showers.Records(), m_showers.Count());
}
