#pragma once
#include <QPoint>
#include <QString>

// What a page needs of a toast: show a text, optionally centred on a point.
// Owners hold the concrete widget, never delete through this interface, so the
// destructor is protected and not virtual.
class CbNoticeInterface
{
public:
    CbNoticeInterface() = default;

    // Shows the stored text again at the stored anchor.
    virtual void showNotice() = 0;
    // Shows a new text at the stored anchor.
    virtual void showNotice(QString text) = 0;
    // Shows a new text centred on the point; a null point means the anchor.
    virtual void showNotice(QString text, QPoint centre) = 0;

protected:
    ~CbNoticeInterface() = default;

    // Body style of the graphics-scene variant: 0 radius by height, 1 radius 2, other no body.
    int m_noticeStyle = 0;
};
