#include "filing_desk/editor/sezioni/righe_griglia.hpp"

#include <QLayout>
#include <QWidget>
#include <utility>

#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "filing_desk/core/codici_campo.hpp"
#include "platform/ui/kal_spread.hpp"
#include "platform/ui/vista_statica.hpp"

namespace kal::desk::editor {

std::string fnCampoRiga(const std::string& radice, int riga) {
    return radice + std::to_string(riga);
}

namespace {

CampoCellaRiga campiDaRadici(const std::vector<std::string>& radici) {
    return [radici](int colonna, int riga) {
        return fnCampoRiga(radici.at(static_cast<std::size_t>(colonna - 1)), riga);
    };
}

}  // namespace

bool fnCompattaRigheGriglia(toolbox::AISRecord& record, const std::vector<std::string>& radici,
                            int righe, int riga) {
    return fnCompattaRigheGriglia(record, campiDaRadici(radici), static_cast<int>(radici.size()),
                                  righe, riga);
}

bool fnCompattaRigheGriglia(toolbox::AISRecord& record, const CampoCellaRiga& campo, int colonne,
                            int righe, int riga, int chiave) {
    if (colonne < 1 || riga < 1 || riga > righe || chiave < 1 || chiave > colonne) return false;
    const toolbox::RecordField* primo = record.Campo(campo(chiave, riga));
    if (primo == nullptr || !primo->Vuoto()) return false;
    for (int c = 1; c <= colonne; ++c) {
        for (int i = riga; i < righe; ++i) {
            toolbox::RecordField* qui = record.Campo(campo(c, i));
            const toolbox::RecordField* sotto = record.Campo(campo(c, i + 1));
            if (qui != nullptr && sotto != nullptr) qui->ImpostaValore(sotto->Valore());
        }
        if (toolbox::RecordField* ultimo = record.Campo(campo(c, righe))) ultimo->Svuota();
    }
    return true;
}

ui::KalSpread* fnCreaGrigliaRighe(QWidget* riquadro, const std::vector<std::string>& radici,
                                  int righe, const std::function<ui::CellaSpread(int, int)>& cella,
                                  const QStringList& intestazioni, std::function<void()> dopo) {
    return fnCreaGrigliaRighe(riquadro, campiDaRadici(radici), static_cast<int>(radici.size()),
                              righe, cella, intestazioni, std::move(dopo));
}

ui::KalSpread* fnCreaGrigliaRighe(QWidget* riquadro, const CampoCellaRiga& campo, int colonne,
                                  int righe, const std::function<ui::CellaSpread(int, int)>& cella,
                                  const QStringList& intestazioni, std::function<void()> dopo,
                                  int chiave) {
    auto* griglia = new ui::KalSpread(riquadro);
    griglia->setObjectName("KalSpread");
    for (int r = 1; r <= righe; ++r)
        for (int c = 1; c <= colonne; ++c)
            griglia->DefinisciCella(c, r, cella(c, r));
    griglia->setHorizontalHeaderLabels(intestazioni);
    if (riquadro->layout() != nullptr) riquadro->layout()->addWidget(griglia);
    QObject::connect(
        griglia, &ui::KalSpread::KalChange, griglia,
        [griglia, campo, colonne, righe, chiave, dopo = std::move(dopo)](int, int riga) {
            toolbox::AISRecord* r = griglia->RecordAgganciato();
            if (r != nullptr && fnCompattaRigheGriglia(*r, campo, colonne, righe, riga, chiave))
                griglia->Aggiorna();
            if (dopo) dopo();
        });
    return griglia;
}

bool fnScegliCodiceCella(ui::KalSpread& griglia, int colonna, int riga, const std::string& lista) {
    toolbox::AISRecord* r = griglia.RecordAgganciato();
    const ui::CellaSpread* cella = griglia.FieldFromCoords(colonna, riga);
    toolbox::RecordField* f =
        r != nullptr && cella != nullptr ? r->Campo(cella->KalMacro) : nullptr;
    if (f == nullptr) return false;
    ui::VistaStatica codici;
    sbCaricaVistaCodiciCampo(lista, codici);
    std::string codice = f->Vuoto() ? std::string() : f->Valore();
    std::string descrizione;
    return codici.Mostra(codice, descrizione) && f->ImpostaValore(codice);
}

}  // namespace kal::desk::editor
