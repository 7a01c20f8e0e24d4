#pragma once

#include <QObject>
#include <QUrl>

#include <vector>

namespace test {

/// Takes the place of the system's browser and mail program while it exists, and of the programs for a few other
/// schemes, such as "file", "smb" and "x-custom".
class Browser : public QObject
{
    Q_OBJECT

public:
    Browser();
    ~Browser() override;

    /// Each address so far.
    std::vector<QUrl> opened;

private:
    Q_SLOT void open(const QUrl& url);
};

} // namespace test
