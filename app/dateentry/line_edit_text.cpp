/*
 * Answers assistive technology's questions about a line edit's text by asking the edit afresh on
 * each call, so no copy of text, cursor or selection can go stale. Ranges arrive as a start and an
 * exclusive end, which the edit takes as a start and a length. Points and rectangles are exchanged
 * in screen coordinates.
 */
#include "app/dateentry/line_edit_text.h"

#include <QLineEdit>

namespace app {

QString LineEditText::text(int startOffset, int endOffset) const {
    // On "14.09.2024", offsets 3 to 5 become two characters from 3, "09".
    return edit_->text().mid(startOffset, endOffset - startOffset);
}

int LineEditText::characterCount() const {
    return static_cast<int>(edit_->text().size());
}

int LineEditText::cursorPosition() const {
    return edit_->cursorPosition();
}

void LineEditText::setCursorPosition(int position) {
    edit_->setCursorPosition(position);
}

int LineEditText::selectionCount() const {
    return edit_->hasSelectedText() ? 1 : 0;
}

void LineEditText::selection(int index, int* startOffset, int* endOffset) const {
    // Both outputs are written even for another index or no selection, as the empty range 0 to 0.
    const bool selected = index == 0 && edit_->hasSelectedText();
    *startOffset = selected ? edit_->selectionStart() : 0;
    *endOffset = selected ? edit_->selectionEnd() : 0;
}

void LineEditText::addSelection(int startOffset, int endOffset) {
    // A line edit has one selection at most, so this replaces the present one.
    setSelection(0, startOffset, endOffset);
}

void LineEditText::removeSelection(int) {
    edit_->deselect();
}

void LineEditText::setSelection(int, int startOffset, int endOffset) {
    edit_->setSelection(startOffset, endOffset - startOffset);
}

QRect LineEditText::characterRect(int offset) const {
    const QString shown = edit_->text();
    if (offset < 0 || offset >= shown.size()) {
        return {};
    }
    // Measured from where Qt draws the cursor, which knows the margins and the scrolling.
    const QFontMetrics metrics = edit_->fontMetrics();
    const QRect cursor = edit_->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    // With digits 8 pixels wide and the cursor at x 50 before character 4, character 1 starts at
    // 50 + 8 - 32 = 26.
    const int left = cursor.center().x() + metrics.horizontalAdvance(shown.left(offset)) -
                     metrics.horizontalAdvance(shown.left(edit_->cursorPosition()));
    const QRect letter(left, cursor.top(), metrics.horizontalAdvance(shown[offset]),
                       cursor.height());
    return {edit_->mapToGlobal(letter.topLeft()), letter.size()};
}

int LineEditText::offsetAtPoint(const QPoint& point) const {
    return edit_->cursorPositionAt(edit_->mapFromGlobal(point));
}

void LineEditText::scrollToSubstring(int, int) {}

QString LineEditText::attributes(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = characterCount();
    // The whole text counts as one run without attributes.
    return {};
}

} // namespace app
