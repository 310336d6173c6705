// platform/files/: files read and written. The document archive, the check of a
// regular file, the one way every file is written, and the settings file.

#pragma once

#include <QIODevice>
#include <QString>

#include <vector>

namespace platform {

// The one way EkAPI writes a file (pictures, prints, documents): written
// whole or not at all. The bytes go to a new file beside the target, every
// write, the flush to disk and the close are checked, and only then does the
// new file take the target's name; on any failure it is removed and the
// target stays as it was. A writer that ignores a failed write (Qt's PDF and
// image writers go on as if nothing happened) cannot hide it: the first
// failure is kept and commit() reports it in the system's own words.
//
// Only a regular file (or a link to one) or a new name is written: a
// device, a pipe, a folder or a link to one is refused before anything is
// created, so that a picture never takes the place of /dev/null.
class OutputFile : public QIODevice {
public:
    explicit OutputFile(const QString& path);
    ~OutputFile() override;

    // Creates the new file beside the target; false, with errorText(), when
    // the target may not be written or the folder cannot take the file.
    bool open();
    // Ends the file and puts it in the target's place; false, with
    // errorText(), when anything failed, and then the target is unchanged.
    bool commit();
    // Drops what was written; the target stays as it was.
    void cancel();

    bool failed() const { return !m_error.isEmpty(); }
    // Why the file could not be written, in the system's words.
    QString errorText() const { return m_error; }

    bool isSequential() const override { return true; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 length) override;

private:
    bool resolveTarget();
    bool createTemporary();
    bool writeOut(const char* data, qint64 length);
    bool flushBuffer();
    void failWith(int error);
    void removeTemporary();

    QString m_path;
    QByteArray m_target;
    QByteArray m_temporary;
    int m_fd = -1;
    // The mode of the file that is replaced, or -1 for a new name.
    int m_mode = -1;
    std::vector<char> m_buffer;
    QString m_error;
};

// The refusal of anything but a regular file, for reading and for writing.
QString notRegularFileText();

} // namespace platform
