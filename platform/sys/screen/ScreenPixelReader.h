#pragma once
// Reads the colour of one screen pixel under the pointer, for the colour
// wheel's screen pick. The real reader grabs a 1 x 1 area of the screen under
// the pointer; where nothing can be grabbed (offscreen platform, Wayland
// without XWayland) the read fails. Tests install a fake. GUI thread only.
#include <QColor>
#include <QPoint>

#include <functional>
#include <memory>

class ScreenPixelReader
{
public:
    virtual ~ScreenPixelReader();

    // The pointer's position in global (virtual desktop) coordinates.
    virtual QPoint cursorPos() = 0;
    // The colour of the pixel at a global position. False when it cannot be read.
    virtual bool pixelAt(const QPoint &globalPos, QColor *out) = 0;

    // The reader in use: the one installed with setInstance, else the screen grab.
    static ScreenPixelReader *instance();
    // Replaces the reader in use (null restores the screen grab).
    static void setInstance(std::unique_ptr<ScreenPixelReader> reader);
};

// Grabs the pixel from the QScreen under the position.
class ScreenGrabPixelReader : public ScreenPixelReader
{
public:
    QPoint cursorPos() override;
    bool pixelAt(const QPoint &globalPos, QColor *out) override;
};

// For tests: a fixed pointer position and a function that answers each read
// (an empty function fails every read). Counts the reads.
class FakeScreenPixelReader : public ScreenPixelReader
{
public:
    using Answer = std::function<bool(const QPoint &globalPos, QColor *out)>;

    QPoint cursorPos() override { return m_pos; }
    bool pixelAt(const QPoint &globalPos, QColor *out) override;

    void setCursorPos(const QPoint &pos) { m_pos = pos; }
    void setAnswer(Answer answer) { m_answer = std::move(answer); }
    int reads() const { return m_reads; }
    QPoint lastRead() const { return m_lastRead; }

private:
    QPoint m_pos;
    Answer m_answer;
    int m_reads = 0;
    QPoint m_lastRead;
};
