#include "platform/ui/kal_comune.hpp"

#include <QHBoxLayout>
#include <QLabel>

#include "platform/ui/kal_input.hpp"

namespace kal::ui {

namespace {

constexpr int LUNGHEZZE[KalComune::PARTI] = {25, 2, 5, 4};

}  // namespace

KalComune::KalComune(QWidget* genitore) : QWidget(genitore) {
    auto* riga = new QHBoxLayout(this);
    riga->setContentsMargins(0, 0, 0, 0);
    riga->addWidget(new QLabel(QStringLiteral("Comune / CAP / Codice Comune"), this));
    for (int i = 0; i < PARTI; ++i) {
        parti_[i] = new KalInput(this);
        parti_[i]->KalLenL(LUNGHEZZE[i]);
        parti_[i]->KalUppercase(true);
        parti_[i]->Index(i);
        const int caratteri = LUNGHEZZE[i] + 1;
        parti_[i]->setMinimumWidth(parti_[i]->fontMetrics().averageCharWidth() * caratteri + 8);
        riga->addWidget(parti_[i], i == 0 ? 1 : 0);
    }
}

void KalComune::KalMacro(int indice, std::string nome) {
    if (indice >= 0 && indice < PARTI) parti_[indice]->KalMacro(std::move(nome));
}

const std::string& KalComune::KalMacro(int indice) const {
    static const std::string nessuno;
    return indice >= 0 && indice < PARTI ? parti_[indice]->KalMacro() : nessuno;
}

bool KalComune::Aggancia(toolbox::AISRecord* record) {
    bool tutti = true;
    for (KalInput* parte : parti_) {
        if (parte->KalMacro().empty()) continue;
        if (!parte->Aggancia(record))
            tutti = false;
        else
            parte->CampoAggiornato();
    }
    return tutti;
}

KalInput* KalComune::Parte(int indice) const {
    return indice >= 0 && indice < PARTI ? parti_[indice] : nullptr;
}

}  // namespace kal::ui
