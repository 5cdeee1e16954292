/*
 * Implements the asteroid and comet catalogue dialogs on one pattern. Each reads the catalogue
 * file into a CEditList ordered by its own name rule, opens the elements editor on an existing
 * record or on a default one, and writes the list back at OK. Each keeps the reader's outcome in
 * m_file, so the write can ask before dropping unread lines. An added record stays in m_pending
 * until the base dialog stores it.
 */
#include "OrbitCatDlg.h"

#include "OrbitElemsDlg.h"

namespace {

QString NameOfAsteroid(const CAsteroidElems& record)
{
    return record.m_name;
}

QString NameOfComet(const CCometElems& record)
{
    return record.m_name;
}

} // namespace

CAsteroidCatDlg::CAsteroidCatDlg(QWidget* parent)
    : CRecordListDlg(parent, QStringLiteral("Asteroid Catalog"), QStringLiteral("As&teroid:"), true),
      m_records(NameOfAsteroid, AsteroidNameLess)
{
    std::vector<CAsteroidElems> records;
    int count = 0;
    int unreadLines = 0;
    const bool read = CAsteroidCatalog::Read(records, count, 0, &unreadLines);
    // The file's state is taken before the records are moved out. FillList runs last, after
    // Assign, so the list shows the sorted records.
    m_file = FileAsRead(CAsteroidCatalog::GetPath(false), read, unreadLines);
    m_records.Assign(std::move(records), count);
    FillList();
}

CAsteroidElems CAsteroidCatDlg::DefaultRecord()
{
    CAsteroidElems record;
    // Only the name and epoch date are set here; m_epoch is worked out by the editor's Store when
    // OK is accepted.
    record.m_name = QStringLiteral("Asteroid");
    record.m_epochYear = 2000;
    record.m_epochMonth = 1;
    record.m_epochDay = 1;
    return record;
}

bool CAsteroidCatDlg::EditRecord(int index)
{
    CAsteroidElemsDlg dlg(m_records.At(index), this);
    if (dlg.exec() != QDialog::Accepted)
        return false;
    // The edited record replaces the one at that list index. The base dialog then re-sorts and
    // reselects the record by name.
    m_records.At(index) = dlg.Record();
    return true;
}

bool CAsteroidCatDlg::EditNewRecord(QString& name)
{
    CAsteroidElemsDlg dlg(DefaultRecord(), this);
    if (dlg.exec() != QDialog::Accepted)
        return false;
    // Held until StoreNewRecord, which the base dialog calls after it decides whether the name
    // replaces a listed entry.
    m_pending = dlg.Record();
    name = m_pending.m_name;
    return true;
}

bool CAsteroidCatDlg::WriteRecords()
{
    // What the reader left out goes only when the user says so.
    return MaySaveOver(this, CAsteroidCatalog::GetPath(false), m_file)
        && CAsteroidCatalog::Write(m_records.Records(), m_records.Count());
}

CCometCatDlg::CCometCatDlg(QWidget* parent)
    : CRecordListDlg(parent, QStringLiteral("Comet Catalog"), QStringLiteral("C&omet:"), true),
      m_records(NameOfComet, CometNameLess)
{
    std::vector<CCometElems> records;
    int count = 0;
    int unreadLines = 0;
    const bool read = CCometCatalog::Read(records, count, 0, &unreadLines);
    m_file = FileAsRead(CCometCatalog::GetPath(false), read, unreadLines);
    m_records.Assign(std::move(records), count);
    FillList();
}

CCometElems CCometCatDlg::DefaultRecord()
{
    CCometElems record;
    record.m_name = QStringLiteral("Comet");
    record.m_perihelionYear = 2000;
    record.m_perihelionMonth = 1;
    // The comet's day is a double whose fraction is the time of day. m_perihelionTime is left for
    // Store to work out at OK.
    record.m_perihelionDay = 1.0;
    return record;
}

bool CCometCatDlg::EditRecord(int index)
{
    CCometElemsDlg dlg(m_records.At(index), this);
    if (dlg.exec() != QDialog::Accepted)
        return false;
    m_records.At(index) = dlg.Record();
    return true;
}

bool CCometCatDlg::EditNewRecord(QString& name)
{
    CCometElemsDlg dlg(DefaultRecord(), this);
    if (dlg.exec() != QDialog::Accepted)
        return false;
    m_pending = dlg.Record();
    name = m_pending.m_name;
    return true;
}

bool CCometCatDlg::WriteRecords()
{
    // What the reader left out goes only when the user says so.
    return MaySaveOver(this, CCometCatalog::GetPath(false), m_file)
        && CCometCatalog::Write(m_records.Records(), m_records.Count());
}
