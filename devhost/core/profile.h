#pragma once

#include <QString>
#include <QTemporaryDir>

namespace devhost {

class EntryTable;

/// What the host keeps on disk: the user's settings, and a temporary folder that no other user or process shares.
///
/// While it exists, a default-constructed QSettings opens the host's settings, as the plug-in expects.
class Profile
{
public:
    /// Both go under \p folder, or into the system's usual places when that is empty.
    explicit Profile(const QString& folder);
    ~Profile();
    Q_DISABLE_COPY_MOVE(Profile)

    /// Removed, with all that it holds, when the host ends, and when the program ends through exit() first, as Qt
    /// ends it when it loses its display. Nothing else goes with it: not another folder that has come to have its name,
    /// nothing that a link inside points to, and nothing of a file system mounted inside.
    QString temporaryFolder() const { return m_temporaryFolder.path(); }

private:
    QTemporaryDir m_temporaryFolder;
};

struct Facts;

void bindSettings(EntryTable& table, const Facts& facts);

} // namespace devhost
