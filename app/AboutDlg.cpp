/*
 * Builds the About box by hand: icon, version text and an OK button that accepts the dialog.
 */
#include "AboutDlg.h"

#include <QLabel>
#include <QPushButton>

CAboutDlg::CAboutDlg(QWidget* parent)
    : CDialog(QStringLiteral("About Kesto"), 217, 55, parent),
      m_icon(new QLabel(this)),
      m_version(new QLabel(QStringLiteral("Kesto Version 1.0"), this)),
      m_ok(new QPushButton(QStringLiteral("OK"), this)) {
    const QPixmap icon(QStringLiteral(":/kesto/kesto-32.png"));
    m_icon->setPixmap(icon);
    Place(m_icon, 11, 17, 20, 20);
    // Grows the label to at least the pixmap's size so a larger icon is not cropped.
    m_icon->resize(m_icon->size().expandedTo(icon.size()));
    m_version->setTextFormat(Qt::PlainText);
    Place(m_version, 40, 10, 119, 8);
    // Likewise grows the version label to its size hint so the whole text fits.
    m_version->resize(m_version->size().expandedTo(m_version->sizeHint()));
    Place(m_ok, 178, 7, 32, 14);
    m_ok->setDefault(true);
    m_ok->setFocus();
    connect(m_ok, &QPushButton::clicked, this, &CAboutDlg::accept);
}

CAboutDlg::~CAboutDlg() = default;
