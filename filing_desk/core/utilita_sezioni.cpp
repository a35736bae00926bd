#include "filing_desk/core/utilita_sezioni.hpp"

#include <QPushButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <cmath>

#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/ui/kal_input.hpp"
#include "platform/ui/misure_twips.hpp"

namespace kal::desk {

namespace {

// To the nearest integer, a half to the even one.
long arrotondaPari(double valore) {
    const double basso = std::floor(valore);
    const double resto = valore - basso;
    if (resto > 0.5) return static_cast<long>(basso) + 1;
    if (resto < 0.5) return static_cast<long>(basso);
    const long b = static_cast<long>(basso);
    return b % 2 == 0 ? b : b + 1;
}

bool gruppoCompilato(const toolbox::AISRecord& record, const std::vector<ui::KalInput*>& gruppo) {
    for (const ui::KalInput* c : gruppo) {
        const toolbox::RecordField* f = c != nullptr ? record.Campo(c->KalMacro()) : nullptr;
        if (f != nullptr && !f->Vuoto()) return true;
    }
    return false;
}

void abilitaGruppo(const std::vector<ui::KalInput*>& gruppo, bool abilitato) {
    for (ui::KalInput* c : gruppo)
        if (c != nullptr) c->setEnabled(abilitato);
}

}  // namespace

int32_t fnRigheVisibiliGriglia(int32_t altezzaDisponibile, int32_t topGriglia,
                               int32_t altezzaRigaPixel) {
    const long altezza = arrotondaPari(static_cast<double>(altezzaDisponibile - topGriglia - 60));
    const long passo =
        arrotondaPari(static_cast<double>((altezzaRigaPixel + 4) * ui::twipsPerPixel()));
    if (passo == 0) return 0;
    return static_cast<int32_t>(altezza / passo);
}

int32_t fnRigheVisibiliGrigliaFrame(double altezzaFrame, int32_t topGriglia,
                                    int32_t altezzaRigaPixel) {
    return fnRigheVisibiliGriglia(static_cast<int32_t>(arrotondaPari(altezzaFrame)), topGriglia,
                                  altezzaRigaPixel);
}

void sbAbilitaCampiAlternativi(const toolbox::AISRecord& record,
                               const std::vector<ui::KalInput*>& gruppoA,
                               const std::vector<ui::KalInput*>& gruppoB) {
    if (gruppoCompilato(record, gruppoA)) {
        abilitaGruppo(gruppoB, false);
    } else if (gruppoCompilato(record, gruppoB)) {
        abilitaGruppo(gruppoA, false);
    } else {
        abilitaGruppo(gruppoA, true);
        abilitaGruppo(gruppoB, true);
    }
}

int32_t fnAltezzaUtilePagina(int32_t alto, int32_t basso, int32_t margineAlto,
                             int32_t margineBasso) {
    const int32_t altezza = basso - alto - margineAlto - margineBasso;
    return static_cast<int32_t>(arrotondaPari(altezza / 240.0) * 240);
}

void sbAbilitaPulsante(QPushButton& pulsante, bool abilitato) {
    QPalette p = pulsante.palette();
    p.setColor(QPalette::Button, abilitato ? p.color(QPalette::ToolTipBase)
                                           : p.color(QPalette::Window));
    pulsante.setPalette(p);
    pulsante.setEnabled(abilitato);
}

void sbAbilitaPulsanteSQ(QPushButton& pulsante, bool abilitato) {
    QPalette p = pulsante.palette();
    const QColor fondo = abilitato ? QColor(32, 160, 32) : QColor(236, 233, 216);
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(g, QPalette::Button, fondo);
        p.setColor(g, QPalette::ButtonText, Qt::black);
    }
    pulsante.setAutoFillBackground(true);
    pulsante.setPalette(p);
    pulsante.setEnabled(abilitato);
}

bool fnEsisteNodoAlbero(const QTreeWidget& albero, std::string_view chiave) {
    const QString k = QString::fromUtf8(chiave.data(), static_cast<qsizetype>(chiave.size()));
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(&albero)); *it != nullptr; ++it)
        if ((*it)->data(0, Qt::UserRole).toString() == k) return true;
    return false;
}

}  // namespace kal::desk
