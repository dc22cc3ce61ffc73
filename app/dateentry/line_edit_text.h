#pragma once

#include <QAccessibleTextInterface>

class QLineEdit;

namespace app {

// The text of a line edit for assistive technology, read and changed through the line edit's
// public interface, for an accessible description of a widget that is a line edit but more than
// Qt's own description of one says (a date picker with its date as value).
class LineEditText : public QAccessibleTextInterface {
public:
    explicit LineEditText(QLineEdit* edit) : edit_(edit) {}

    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    int selectionCount() const override;
    void selection(int index, int* startOffset, int* endOffset) const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int index) override;
    void setSelection(int index, int startOffset, int endOffset) override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    QLineEdit* edit_;
};

} // namespace app
