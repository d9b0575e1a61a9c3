// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QLineEdit>

// A single-line field with its caption label standing left-aligned 3 pixels above it.
// The label shares the field's parent; it moves with the field.
class LabeledEdit final : public QLineEdit {
    Q_OBJECT

  public:
    LabeledEdit(const QString& caption, QWidget* parent);

    QLabel* EditLabel() const { return label_; }
    // Puts the label at its place over the field; moving the field does so too.
    void PlaceLabel();

  protected:
    void moveEvent(QMoveEvent* event) override;

  private:
    static constexpr int kLabelSpacing = 3;
    QLabel* label_;
};
