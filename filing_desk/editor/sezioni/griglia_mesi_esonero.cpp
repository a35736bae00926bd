#include "filing_desk/editor/sezioni/griglia_mesi_esonero.hpp"

#include <QTableWidgetItem>
#include <algorithm>
#include <initializer_list>

#include "filing_desk/core/nome_mese.hpp"
#include "filing_desk/editor/sezioni/righe_variazioni.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/ui/kal_spread.hpp"
#include "platform/ui/testo_qt.hpp"

namespace kal::desk::editor {

namespace {

// The column markers of the rearranged layouts.
constexpr const char* STANDARD = "Gennaio";
constexpr const char* ANNI_2018_2019 = "2018";
constexpr const char* ANNO_2019 = "2019";
constexpr const char* LUG22 = "Lug-22";

bool fra(int valore, std::initializer_list<int> valori) {
    return std::find(valori.begin(), valori.end(), valore) != valori.end();
}

bool pieno(const toolbox::AISRecord& record, const std::string& campo) {
    const toolbox::RecordField* f = record.Campo(campo);
    return f != nullptr && !f->Vuoto();
}

void intestazione(ui::KalSpread& griglia, int colonna, const std::string& testo) {
    auto* voce = griglia.horizontalHeaderItem(colonna - 1);
    if (voce == nullptr) {
        griglia.setHorizontalHeaderItem(colonna - 1, new QTableWidgetItem(ui::daAnsi(testo)));
        return;
    }
    voce->setText(ui::daAnsi(testo));
}

void legaCella(ui::KalSpread& griglia, int colonna, int riga, const std::string& campo) {
    const ui::CellaSpread* attuale = griglia.FieldFromCoords(colonna, riga);
    ui::CellaSpread cella = attuale != nullptr ? *attuale : ui::CellaSpread{};
    cella.KalMacro = campo;
    griglia.DefinisciCella(colonna, riga, std::move(cella));
}

// The rules of the two steps: 1 to 3 belong to the first, 4 to the second; 0 none.
enum class Disposizione { Nessuna, Anni2018_2019, Anno2019, Lug22Giu23 };

Disposizione fnRegolaPrimoPasso(const toolbox::AISRecord& record, int tipo) {
    const toolbox::RecordField* anno = record.Campo("TRANNO");
    const toolbox::RecordField* mese = record.Campo("TRMESE");
    if (anno == nullptr || mese == nullptr || anno->Intero() != 2020) return Disposizione::Nessuna;
    const int m = static_cast<int>(mese->Intero());
    const bool nove = pieno(record, fnCampoMeseEsonero(1, 9));
    const bool dieci = pieno(record, fnCampoMeseEsonero(1, 10));
    if (fra(m, {5, 6}) && tipo == 19 && (nove || dieci)) return Disposizione::Anni2018_2019;
    if (fra(m, {5, 6}) && fra(tipo, {7, 9, 13, 15}) && dieci) return Disposizione::Anno2019;
    if (fra(m, {6, 7, 8}) && fra(tipo, {20, 21}) && (nove || dieci))
        return Disposizione::Anni2018_2019;
    return Disposizione::Nessuna;
}

bool fnRegolaLug22(const toolbox::AISRecord& record, int tipo) {
    const toolbox::RecordField* anno = record.Campo("TRANNO");
    const toolbox::RecordField* mese = record.Campo("TRMESE");
    if (anno == nullptr || mese == nullptr || anno->Intero() != 2023) return false;
    if (!fra(static_cast<int>(mese->Intero()), {9, 10}) || !fra(tipo, {29, 30, 31, 32}))
        return false;
    for (int m = 1; m <= MESI_ESONERO; ++m)
        if (pieno(record, fnCampoMeseEsonero(1, m))) return true;
    return false;
}

// Puts the grid in a layout (from the standard one, after putting it back when it shows
// another); a grid already in that layout stays as it is.
void sbApplica(ui::KalSpread& griglia, Disposizione d) {
    const char* marca = d == Disposizione::Anni2018_2019 ? ANNI_2018_2019
                        : d == Disposizione::Anno2019    ? ANNO_2019
                                                         : LUG22;
    const std::string prima = fnIntestazioneColonna(griglia, 1);
    if (prima == marca) return;
    if (prima != STANDARD) sbRipristinaGrigliaMesi(griglia);
    if (d == Disposizione::Anni2018_2019) sbGrigliaAnni2018_2019(griglia);
    if (d == Disposizione::Anno2019) sbGrigliaAnno2019(griglia);
    if (d == Disposizione::Lug22Giu23) sbGrigliaLug22Giu23(griglia);
}

// Redrawing off while the columns move, then the values shown again.
class Ridisegno {
  public:
    explicit Ridisegno(ui::KalSpread& g) : g_(g), prima_(g.updatesEnabled()) {
        g_.setUpdatesEnabled(false);
    }
    ~Ridisegno() {
        g_.Aggiorna();
        g_.setUpdatesEnabled(prima_);
    }
    Ridisegno(const Ridisegno&) = delete;
    Ridisegno& operator=(const Ridisegno&) = delete;

  private:
    ui::KalSpread& g_;
    bool prima_;
};

}  // namespace

std::string fnCampoMeseEsonero(int riga, int mese) {
    return std::string(BASI_MESI_ESONERO[riga - 1]) + frmInsModInfoAgg::fnSuffissoMese(mese);
}

void sbCreaGrigliaMesi(ui::KalSpread& griglia) {
    for (int m = 1; m <= MESI_ESONERO; ++m)
        for (int r = 1; r <= RIGHE_MESI_ESONERO; ++r) {
            ui::CellaSpread cella;
            cella.KalMacro = fnCampoMeseEsonero(r, m);
            cella.proprieta["KalTipo"] = "7";
            cella.proprieta["KalHelp"] = AIUTI_RIGHE_ESONERO[r - 1];
            griglia.DefinisciCella(m, r, std::move(cella));
        }
    for (int m = 1; m <= MESI_ESONERO; ++m)
        intestazione(griglia, m, fnNomeMese(m));
}

std::string fnIntestazioneColonna(const ui::KalSpread& griglia, int colonna) {
    const QTableWidgetItem* voce = griglia.horizontalHeaderItem(colonna - 1);
    return voce != nullptr ? ui::inAnsi(voce->text()) : std::string();
}

void sbImpostaGrigliaMesi(ui::KalSpread& griglia, const toolbox::AISRecord& record, int16_t tipo) {
    Ridisegno r(griglia);
    const Disposizione d = fnRegolaPrimoPasso(record, tipo);
    if (d == Disposizione::Nessuna)
        sbRipristinaGrigliaMesi(griglia);
    else
        sbApplica(griglia, d);
}

void sbImpostaGrigliaMesiLug22(ui::KalSpread& griglia, const toolbox::AISRecord& record,
                               int16_t tipo) {
    Ridisegno r(griglia);
    if (fnRegolaLug22(record, tipo))
        sbApplica(griglia, Disposizione::Lug22Giu23);
    else if (fnRegolaPrimoPasso(record, tipo) == Disposizione::Nessuna)
        sbRipristinaGrigliaMesi(griglia);
}

void sbRipristinaGrigliaMesi(ui::KalSpread& griglia) {
    if (fnIntestazioneColonna(griglia, 1) == STANDARD) return;
    for (int m = 1; m <= MESI_ESONERO; ++m) {
        intestazione(griglia, m, fnNomeMese(m));
        for (int r = 1; r <= RIGHE_MESI_ESONERO; ++r)
            legaCella(griglia, m, r, fnCampoMeseEsonero(r, m));
    }
}

void sbScambiaColonneGriglia(ui::KalSpread& griglia, int a, int b) {
    bool scambiata = false;
    for (int r = 1; r <= griglia.NumRows(); ++r) {
        const ui::CellaSpread* da = griglia.FieldFromCoords(a, r);
        const ui::CellaSpread* verso = griglia.FieldFromCoords(b, r);
        if (da == nullptr || verso == nullptr || da->KalMacro.empty()) continue;
        const std::string campoA = da->KalMacro;
        const std::string campoB = verso->KalMacro;
        legaCella(griglia, a, r, campoB);
        legaCella(griglia, b, r, campoA);
        scambiata = true;
    }
    if (!scambiata) return;
    const std::string testoA = fnIntestazioneColonna(griglia, a);
    intestazione(griglia, a, fnIntestazioneColonna(griglia, b));
    intestazione(griglia, b, testoA);
}

void sbGrigliaAnni2018_2019(ui::KalSpread& griglia) {
    if (fnIntestazioneColonna(griglia, 1) != STANDARD) return;
    for (const auto& [a, b] :
         {std::pair{8, 10}, {7, 9}, {6, 8}, {5, 7}, {4, 6}, {3, 5}, {2, 4}, {1, 3}})
        sbScambiaColonneGriglia(griglia, a, b);
    intestazione(griglia, 1, ANNI_2018_2019);
    intestazione(griglia, 2, ANNO_2019);
}

void sbGrigliaAnno2019(ui::KalSpread& griglia) {
    if (fnIntestazioneColonna(griglia, 1) != STANDARD) return;
    for (int a = 9; a >= 1; --a)
        sbScambiaColonneGriglia(griglia, a, a + 1);
    intestazione(griglia, 1, ANNO_2019);
}

void sbGrigliaLug22Giu23(ui::KalSpread& griglia) {
    if (fnIntestazioneColonna(griglia, 1) != STANDARD) return;
    for (int m = 1; m <= MESI_ESONERO; ++m)
        intestazione(griglia, m, fnNomeMese(m).substr(0, 3) + (m <= 6 ? "-23" : "-22"));
    for (int a = 1; a <= 6; ++a)
        sbScambiaColonneGriglia(griglia, a, a + 6);
}

void sbAggiungiMesiDaTeleR2(toolbox::AISRecord& record) {
    const toolbox::RecordField* modello = record.Campo(fnCampoMeseEsonero(1, 10));
    if (modello == nullptr) return;
    for (int mese : {11, 12})
        for (int r = 1; r <= RIGHE_MESI_ESONERO; ++r)
            if (record.Campo(fnCampoMeseEsonero(r, mese)) == nullptr)
                record.AggiungiCampo(fnCampoMeseEsonero(r, mese), modello->Tipo(),
                                     record.Lunghezza(), modello->Lunghezza(), modello->Cifre(),
                                     modello->Decimali());
}

void sbCopiaMesiDaTeleR2(toolbox::AISRecord& record, const toolbox::AISRecord* recordTelR2) {
    if (recordTelR2 == nullptr) return;
    for (int mese : {11, 12})
        for (int r = 1; r <= RIGHE_MESI_ESONERO; ++r) {
            const toolbox::RecordField* da =
                recordTelR2->Campo(BASI_MESI_ESONERO_R2[r - 1] + std::to_string(mese));
            toolbox::RecordField* a = record.Campo(fnCampoMeseEsonero(r, mese));
            if (da != nullptr && a != nullptr) a->ImpostaDecimale(da->Decimale());
        }
}

void sbCopiaMesiInTeleR2(const toolbox::AISRecord& record, toolbox::AISRecord* recordTelR2) {
    if (recordTelR2 == nullptr) return;
    for (int mese : {11, 12})
        for (int r = 1; r <= RIGHE_MESI_ESONERO; ++r) {
            const toolbox::RecordField* da = record.Campo(fnCampoMeseEsonero(r, mese));
            toolbox::RecordField* a =
                recordTelR2->Campo(BASI_MESI_ESONERO_R2[r - 1] + std::to_string(mese));
            if (da != nullptr && a != nullptr) a->ImpostaDecimale(da->Decimale());
        }
}

int sbMostraMesiValorizzati(ui::KalSpread& griglia, const toolbox::AISRecord& record) {
    const auto piena = [&](int colonna) {
        for (int r = 1; r <= griglia.NumRows(); ++r) {
            const ui::CellaSpread* c = griglia.FieldFromCoords(colonna, r);
            if (c != nullptr && !c->KalMacro.empty() && pieno(record, c->KalMacro)) return true;
        }
        return false;
    };
    const bool prima = griglia.updatesEnabled();
    griglia.setUpdatesEnabled(false);
    const int n = MESI_ESONERO;
    int vista = 0;
    const auto mostra = [&](int colonna) {
        if (QTableWidgetItem* voce = griglia.item(0, colonna - 1)) griglia.scrollToItem(voce);
        vista = colonna;
    };
    for (int c = n; c >= 7; --c)
        if (piena(c)) {
            mostra(c);
            break;
        }
    for (int c = 1; c <= n - 6; ++c)
        if (piena(c)) {
            mostra(c);
            break;
        }
    griglia.setUpdatesEnabled(prima);
    return vista;
}

}  // namespace kal::desk::editor
