// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include "vector_output/page_output.h"

// The printing module's one object: SVG with Qt SVG's generator, pages with Qt Print Support's
// printer and dialog.
class QtPageOutput final : public QObject, public PageOutput {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID KRIVELLA_PAGE_OUTPUT_IID)
    Q_INTERFACES(PageOutput)

  public:
    void WriteSvg(QIODevice& device, int side, const QString& title,
                  const Painting& paint) const override;
    bool Print(QWidget* parent, const QString& document, const QString& choices_title,
               std::vector<Choice>& choices, const Painting& paint) const override;
};
