#include "filing_desk/editor/toolbar_dettaglio_esoneri.hpp"

#include <QAction>
#include <QMenu>

#include "filing_desk/core/titolo_applicazione.hpp"
#include "filing_desk/editor/frm_esonero_dettaglio.hpp"
#include "filing_desk/editor/routine_esoneri.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/atele.hpp"
#include "platform/descriptors/lav/tele_da.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/toolbox/pds_descrittore.hpp"
#include "platform/ui/testo_qt.hpp"

namespace kal::desk::editor {

namespace at = pds::atele;
namespace da = pds::tele_da;

const VoceEsonero vociEsoneri[12] = {
    {"Esonero art.3 DL n.104/2020 (L903)", "L903"},
    {"Esonero art.12 DL n.137/2020 (L904)", "L904"},
    {"Esonero art.222 DL n.34/2020 (L551)", "L551"},
    {"Esonero art.16 e 16Bis DL n.137/2020 (L548)", "L548"},
    {"Esonero art.43 DL n.73/2021 (L553)", "L553"},
    {"Esonero art.1 L.178/2020 (L906)", "L906"},
    {"Esonero art.70 DL n.73/2021 (L556)", "L556"},
    {"Esonero art.88 DL n.104/2020 (L233/L234)", "L233_L234"},
    {"Esonero art.88 DL n.104/2020 (L235/L236)", "L235_L236"},
    {"Esonero contributivo agenzia di viaggi e tour operator (L572)", "L572"},
    {"Esonero contributivo parit\xE0 di genere art. 5 L. n. 162/2021 (L238)", "L238"},
    {"Esonero contributivo parit\xE0 di genere art. 5 L. n. 162/2021 (L239)", "L239"},
};

namespace {

constexpr int LUNGHEZZA_RIGA = 2048;
constexpr int LAYOUT_TELE_DA = pds::tele_da::tracciato.numeroLayout;

bool tra(int valore, int da, int a) {
    return valore >= da && valore <= a;
}

std::vector<std::string> codiciDellaChiave(const std::string& chiave) {
    std::vector<std::string> codici;
    std::size_t inizio = 0;
    for (;;) {
        const auto fine = chiave.find('_', inizio);
        codici.push_back(chiave.substr(inizio, fine - inizio));
        if (fine == std::string::npos) break;
        inizio = fine + 1;
    }
    return codici;
}

void mostraErrore(const std::string& testo) {
    base::Messaggio m;
    m.genere = base::GenereMessaggio::Errore;
    m.testo = testo;
    m.titolo = TitoloApplicazione();
    base::servizioMessaggi().mostra(m);
}

// How a modified row's exemption amounts follow its credit amount.
enum class Calcolo { Residuo, Utilizzato, Biennale };
struct CalcoloCodice {
    const char* codice;
    Calcolo calcolo;
    int meseRiporto;  // the month whose residual is carried as the amount used to date; 0 none
};
// In this order; L904's one carry month lies outside its period, so its rows never carry.
constexpr CalcoloCodice calcoli[] = {
    {"L903", Calcolo::Residuo, 12},   {"L904", Calcolo::Residuo, 12},
    {"L548", Calcolo::Residuo, 12},   {"L551", Calcolo::Utilizzato, 0},
    {"L553", Calcolo::Utilizzato, 0}, {"L906", Calcolo::Utilizzato, 0},
    {"L556", Calcolo::Residuo, 5},    {"L233", Calcolo::Biennale, 0},
    {"L234", Calcolo::Biennale, 0},   {"L235", Calcolo::Biennale, 0},
    {"L236", Calcolo::Biennale, 0},   {"L572", Calcolo::Utilizzato, 0},
    {"L238", Calcolo::Utilizzato, 0}, {"L239", Calcolo::Utilizzato, 0},
};

core::Dec nonNegativo(core::Dec d) {
    return d < core::Dec() ? core::Dec() : d;
}

void ricalcola(toolbox::AISRecord& r, const CalcoloCodice& c) {
    const auto dec = [&](const pds::Campo& campo) { return pds::dec(r.Buffer(), campo); };
    const auto imposta = [&](const pds::Campo& campo, core::Dec valore) {
        pds::setDec(r.Dati(), campo, valore);
    };
    const core::Dec credito = dec(da::TDACRESOM);
    switch (c.calcolo) {
        case Calcolo::Residuo:
            imposta(da::TDADETESOUTI, credito);
            imposta(da::TDADETESORES, nonNegativo(dec(da::TDADETESOTEOORI) - credito));
            if (pds::intero(r.Buffer(), da::TDAMESE) == c.meseRiporto)
                imposta(da::TDADETESOUTINO, dec(da::TDADETESORES));
            break;
        case Calcolo::Utilizzato:
            imposta(da::TDADETESOUTINO, dec(da::TDADETESOUTINO) - dec(da::TDADETESOUTI));
            imposta(da::TDADETESOUTI, credito);
            imposta(da::TDADETESORES, nonNegativo(dec(da::TDADETESOTEOORI) - credito));
            imposta(da::TDADETESOUTINO, dec(da::TDADETESOUTINO) + credito);
            break;
        case Calcolo::Biennale:
            // Both years take the row's whole credit amount.
            imposta(da::TDADETESOUTINO,
                    dec(da::TDADETESOUTINO) - dec(da::TDADETESOUTI) - dec(da::TDADETESOUTI2));
            imposta(da::TDADETESOUTI, credito);
            imposta(da::TDADETESORES, nonNegativo(dec(da::TDADETESOTEOORI) - credito));
            imposta(da::TDADETESOUTI2, credito);
            imposta(da::TDADETESORES2, nonNegativo(dec(da::TDADETESOTEOOR2) - credito));
            imposta(da::TDADETESOUTINO, dec(da::TDADETESOUTINO) + credito + credito);
            break;
    }
}

}  // namespace

bool fnEsoneroApplicabile(std::string_view chiave, int anno, int mese) {
    if (chiave == "L903") return anno == 2020 && tra(mese, 11, 12);
    if (chiave == "L904") return anno == 2021 && tra(mese, 5, 8);
    if (chiave == "L548")
        return (anno == 2021 && tra(mese, 9, 12)) || (anno == 2022 && tra(mese, 3, 6));
    if (chiave == "L551") return (anno == 2021 && mese >= 4) || anno > 2021;
    if (chiave == "L553") return anno == 2022 && tra(mese, 1, 5);
    if (chiave == "L906") return anno == 2022 && tra(mese, 1, 3);
    if (chiave == "L556") return anno == 2022 && tra(mese, 3, 8);
    if (chiave == "L233" || chiave == "L234" || chiave == "L235" || chiave == "L236" ||
        chiave == "L233_L234" || chiave == "L235_L236")
        return anno == 2022 && tra(mese, 7, 10);
    if (chiave == "L572") return anno == 2022 && tra(mese, 10, 12);
    return chiave == "L238" || chiave == "L239";
}

ToolbarDettaglioEsoneri::ToolbarDettaglioEsoneri(QWidget* genitore) : QToolButton(genitore) {
    setObjectName("ToolbarDettaglioEsoneri");
    setText("Dettaglio");
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    setPopupMode(QToolButton::InstantPopup);
    menu_ = new QMenu(this);
    for (const VoceEsonero& v : vociEsoneri) {
        QAction* voce = menu_->addAction(ui::daAnsi(v.testo));
        voce->setObjectName(v.chiave);
        voce->setEnabled(false);
        const std::string chiave = v.chiave;
        connect(voce, &QAction::triggered, this,
                [this, chiave] { sbApriDettaglioEsonero(chiave); });
    }
    setMenu(menu_);
}

QAction* ToolbarDettaglioEsoneri::Voce(const std::string& chiave) const {
    for (QAction* a : menu_->actions())
        if (a->objectName().toStdString() == chiave) return a;
    return nullptr;
}

bool ToolbarDettaglioEsoneri::fnEsoneroApplicabile(std::string_view chiave) const {
    if (atele_ == nullptr) return false;
    return editor::fnEsoneroApplicabile(chiave, pds::intero(atele_->Buffer(), at::ATANNO),
                                        pds::intero(atele_->Buffer(), at::ATMESE));
}

void ToolbarDettaglioEsoneri::sbAbilitaMenuEsoneri() {
    for (const VoceEsonero& v : vociEsoneri)
        sbAbilitaVoceEsonero(v.chiave);
}

void ToolbarDettaglioEsoneri::sbAbilitaVoceEsonero(const std::string& chiave) {
    QAction* voce = Voce(chiave);
    if (voce == nullptr) return;
    std::string nessuno;
    voce->setEnabled(fnEsoneroApplicabile(chiave) && fnLeggiEsoneroTeleDA(chiave, nessuno));
}

bool ToolbarDettaglioEsoneri::fnLeggiEsoneroTeleDA(const std::string& chiave,
                                                   std::string& buffer) const {
    if (atele_ == nullptr) return false;
    const auto leggi = routineEsoneri().PAG_fnEsoneroTeoricoDL104_L903_TeleDA_LeggiW32;
    if (leggi == nullptr) return false;
    const std::string& a = atele_->Buffer();
    const std::string posizione(pds::testo(a, at::ATMATRINPS));
    for (const std::string& codice : codiciDellaChiave(chiave)) {
        // A row counts only when the record came back as the credit row of that code.
        std::string record(LUNGHEZZA_RIGA, ' ');
        if (leggi(pds::intero(a, at::ATCODAZI), pds::intero(a, at::ATANNO),
                  pds::intero(a, at::ATMESE), posizione.c_str(), codice.c_str(),
                  record.data()) <= 0)
            continue;
        if (pds::testo(record, da::TDATR) != "AC" || pds::testo(record, da::TDACRECAU) != codice)
            continue;
        if (!buffer.empty()) buffer = record;
        return true;
    }
    return false;
}

bool ToolbarDettaglioEsoneri::fnRiscriviRiga(toolbox::AISRecord& riga) {
    riga.ImpostaNumeroArchivio(teleDA_);
    const std::string modificata = riga.Buffer();
    if (teleDA_ < 0) {
        mostraErrore("SCRITTURA:0");
        return false;
    }
    if (riga.Refresh(true) != 0) {
        riga.ImpostaBuffer(modificata);
        mostraErrore("SCRITTURA:" + std::to_string(riga.ErroreIsam()));
        return false;
    }
    riga.ImpostaBuffer(modificata);
    if (riga.Save(3) != 0) {
        mostraErrore("SCRITTURA:" + std::to_string(riga.ErroreIsam()));
        return false;
    }
    return true;
}

void ToolbarDettaglioEsoneri::sbApriDettaglioEsonero(const std::string& chiave) {
    std::string trovata(LUNGHEZZA_RIGA, ' ');
    if (!fnLeggiEsoneroTeleDA(chiave, trovata)) return;
    std::unique_ptr<toolbox::AISRecord> riga =
        pds_ != nullptr ? pds_->RecordVuoto(LAYOUT_TELE_DA) : nullptr;
    if (riga == nullptr) riga = std::make_unique<toolbox::AISRecord>(da::tracciato);
    riga->ImpostaBuffer(trovata);
    // A write that fails is told and the dialog comes back on the edited row, so that the
    // consultant can try again or give the edit up with "Annulla".
    bool inSospeso = false;
    for (;;) {
        std::unique_ptr<DialogoEsonero> dialogo = fnCreaDialogoEsonero(chiave, parentWidget());
        dialogo->CodiceDM(chiave);
        dialogo->Record(atele_);
        dialogo->RecordMTele(mtele_);
        dialogo->RecordTeleDA(riga.get());
        dialogo->ChildApp(contesto_);
        dialogo->Pds(pds_);
        dialogo->CodiceAzienda(codiceAzienda_);
        dialogo->HtmlHelp(guida_);
        eseguiDialogoEsoneri(*dialogo);
        const bool daScrivere =
            dialogo->Changed() || (inSospeso && dialogo->result() == QDialog::Accepted);
        if (!daScrivere || fnRiscriviRiga(*riga)) return;
        inSospeso = true;
    }
}

void ToolbarDettaglioEsoneri::sbAggiornaDettaglioEsoneri(toolbox::AISRecord& riga) {
    const std::string causa(pds::testo(riga.Buffer(), da::TDACRECAU));
    for (const CalcoloCodice& c : calcoli) {
        if (!fnEsoneroApplicabile(c.codice) || causa != c.codice) continue;
        ricalcola(riga, c);
        if (riga.Save(1) != 0) mostraErrore("SCRITTURA:" + std::to_string(riga.ErroreIsam()));
        return;
    }
}

}  // namespace kal::desk::editor
