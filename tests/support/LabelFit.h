#pragma once
// Labels whose text is wider than the room their widget gives it: the text
// is cut where the user reads it. A label that wraps its words, shows a
// picture or has no text is left out; an elided text is measured as it is
// shown, so it fits. Rich text is measured as laid out in one line per
// paragraph, plain text line by line.
//
//     const QStringList cut = labelsCutShort(window);   // "label_Name: 212 px text in 180 px"
#include <QLabel>
#include <QString>
#include <QStringList>
#include <QTextDocument>
#include <QWidget>
#include <QtMath>

#include <algorithm>

// The width the label's text takes in its own font.
inline int labelTextWidth(const QLabel *label)
{
    const QString text = label->text();
    const bool rich = label->textFormat() == Qt::RichText
                      || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    if (rich) {
        QTextDocument doc;
        doc.setDefaultFont(label->font());
        doc.setDocumentMargin(0);
        doc.setHtml(text);
        return qCeil(doc.idealWidth());
    }
    int widest = 0;
    const QFontMetrics fm = label->fontMetrics();
    for (const QString &line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, fm.horizontalAdvance(line));
    return widest;
}

// Every visible label under `root` (and `root` itself) whose text does not
// fit its contents rectangle, as "<object name>: <text width> px text in
// <room> px (\"<text>\")". One pixel of rounding is allowed.
inline QStringList labelsCutShort(QWidget *root)
{
    QList<QLabel *> labels = root->findChildren<QLabel *>();
    if (auto *self = qobject_cast<QLabel *>(root))
        labels.prepend(self);
    QStringList cut;
    for (QLabel *label : qAsConst(labels)) {
        if (!label->isVisible() || label->wordWrap() || label->text().trimmed().isEmpty())
            continue;
        if (!label->pixmap(Qt::ReturnByValue).isNull())
            continue;
        const int room = label->contentsRect().width() - std::max(0, label->indent());
        const int needed = labelTextWidth(label);
        if (needed > room + 1)
            cut << QStringLiteral("%1: %2 px text in %3 px (\"%4\")")
                       .arg(label->objectName().isEmpty() ? QString::fromLatin1(label->metaObject()->className())
                                                          : label->objectName())
                       .arg(needed)
                       .arg(room)
                       .arg(label->text().left(60).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    }
    return cut;
}
