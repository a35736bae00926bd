#include "filing_engine/employees/variazioni_ferie_permessi.hpp"

#include <cstring>
#include <vector>

#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/archives/libro_ferie.hpp"
#include "filing_engine/employees/contributi_periodo_riferimento.hpp"
#include "filing_engine/employees/variazioni_periodi.hpp"
#include "filing_engine/posting/mappatura_busta.hpp"
#include "filing_engine/run/arrotondamento_valuta.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/pag/buste.hpp"

namespace kal::filing {

namespace {

using campi::decimale;
using campi::intero;
using campi::salvaDecimale;

namespace bu = pds::buste;
namespace tr = pds::tele_r;

constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int LUNGHEZZA_DECIMALE = 7;

// Pay-item record: codes, quantities, rates and amounts of the 40 items; the definition's class
// and unit.
constexpr int VOCI = 40;
constexpr int VOCI_CODICI = 10;
constexpr int VOCI_QUANTITA = 130;
constexpr int VOCI_TARIFFE = 690;
constexpr int VOCI_IMPORTI = 970;
constexpr int CAUSA_CLASSE = 133;
constexpr int CAUSA_UNITA = 77;

// Leave ledger slots: marker, year and month of the accruing payslip, remaining quantity,
// valuation rate and unit.
constexpr int SLOT = 5;
constexpr int LF_MARCA = 75, LF_ANNO = 85, LF_MESE = 95;
constexpr int LF_RESIDUO = 115, LF_TARIFFA = 150, LF_UNITA = 185;

struct Famiglia {
    char lettera;
    const char* correnti[2];
    const char* precedenti[2];
    const char* nome;
};

constexpr Famiglia FAMIGLIE[] = {
    {'F', {"FERCOG", "FERCOH"}, {"FGOACG", "FGOACH"}, "FERIE "},
    {'A', {"ALTCOG", "ALTCOH"}, {"AGOACG", "AGOACH"}, "ROL   "},
    {'P', {"PERCOH", nullptr}, {"PGOACH", nullptr}, "ROL   "},
};

bool tra(const char* classe, const char* const (&classi)[2]) {
    for (const char* c : classi)
        if (c != nullptr && std::memcmp(classe, c, 6) == 0) return true;
    return false;
}

core::Dec percentoArrotondato(core::Dec valore, core::Dec aliquota) {
    return arrotondatoValuta(core::Dec::dividi(valore * aliquota, core::Dec::daIntero(100)));
}

// The contributions of the month on a leave amount: at the rates of the worker record and at
// the worker's rate, each rounded.
core::Dec contributiMese(core::Dec valore, core::Dec aliquoteRecord, core::Dec aliquota) {
    return percentoArrotondato(valore, aliquoteRecord) + percentoArrotondato(valore, aliquota);
}

}  // namespace

void sbVariazioniFeriePermessi(const char* parametri, const char* recordAzienda,
                               const char* dipendente, const char* rapporto,
                               const char* recordCorrente, const char* recordAliquote,
                               const char* busta, const char* voci, char* accumuloRetribuzione,
                               char* accumuloContributi, const char* aliquota, char famiglia) {
    const Famiglia* f = nullptr;
    for (const Famiglia& c : FAMIGLIE)
        if (c.lettera == famiglia) f = &c;
    if (f == nullptr) return;

    const core::Dec aliquotaLavoratore = core::Dec::carica(aliquota, LUNGHEZZA_DECIMALE);
    const core::Dec aliquoteRecord =
        decimale(recordAliquote, tr::TR_1448.offset) + decimale(recordAliquote, tr::TR_1308.offset);
    core::Dec retribuzione = core::Dec::carica(accumuloRetribuzione, LUNGHEZZA_DECIMALE);
    core::Dec contributi = core::Dec::carica(accumuloContributi, LUNGHEZZA_DECIMALE);
    const int annoBusta = intero(busta, bu::BU_ANNO.offset);
    const int meseBusta = intero(busta, bu::BU_MESE.offset);

    std::vector<char> libro(LUNGHEZZA_RECORD_FEPER, 0);
    const bool conLibro =
        fnLeggiResiduiFeper(recordAzienda, dipendente, libro.data(), famiglia, busta) == 1;
    const char* l = libro.data();

    std::vector<char> causa(LUNGHEZZA_RECORD, 0);
    for (int i = 0; i < VOCI; ++i) {
        const int codice = intero(voci, VOCI_CODICI + 2 * i);
        if (codice < 1) break;
        if (fnLeggiCausa(codice, causa.data()) != 1) continue;
        const char* classe = causa.data() + CAUSA_CLASSE;
        if (tra(classe, f->correnti)) {
            const core::Dec x =
                arrotondatoValuta(decimale(voci, VOCI_IMPORTI + LUNGHEZZA_DECIMALE * i));
            retribuzione += x;
            contributi += contributiMese(x, aliquoteRecord, aliquotaLavoratore);
            continue;
        }
        if (!conLibro || !tra(classe, f->precedenti)) continue;

        core::Dec quantita = decimale(voci, VOCI_QUANTITA + LUNGHEZZA_DECIMALE * i);
        const core::Dec tariffa = decimale(voci, VOCI_TARIFFE + LUNGHEZZA_DECIMALE * i);
        // The oldest accrual periods are used first.
        for (int s = SLOT - 1; s >= 0 && !quantita.zero(); --s) {
            const core::Dec residuo = decimale(l, LF_RESIDUO + LUNGHEZZA_DECIMALE * s);
            if (intero(l, LF_MARCA + 2 * s) == 0 || residuo.zero() ||
                decimale(l, LF_TARIFFA + LUNGHEZZA_DECIMALE * s) != tariffa)
                continue;
            core::Dec disponibile = residuo;
            const char unitaSlot = l[LF_UNITA + s];
            if (unitaSlot != causa[CAUSA_UNITA]) {
                char da[LUNGHEZZA_DECIMALE], in[LUNGHEZZA_DECIMALE] = {};
                residuo.salva(da, LUNGHEZZA_DECIMALE);
                fnConvertiOreGiorniFeriePermessi(dipendente, busta, da, in, unitaSlot);
                disponibile = core::Dec::carica(in, LUNGHEZZA_DECIMALE);
            }
            core::Dec presa = disponibile;
            if (quantita < disponibile) presa = quantita;
            quantita -= presa;
            const core::Dec valore = arrotondatoValuta(tariffa * presa);
            const int anno = intero(l, LF_ANNO + 2 * s), mese = intero(l, LF_MESE + 2 * s);
            if (anno == annoBusta && mese == meseBusta) {
                // Leave of the payslip's own month is no variation: it only leaves the month.
                retribuzione -= valore;
                contributi -= contributiMese(valore, aliquoteRecord, aliquotaLavoratore);
                continue;
            }
            const core::Dec contributiVoce = percentoArrotondato(valore, aliquotaLavoratore);
            if (contributiVoce.zero()) continue;
            char importo[LUNGHEZZA_DECIMALE], contributiPeriodo[LUNGHEZZA_DECIMALE];
            valore.salva(importo, LUNGHEZZA_DECIMALE);
            contributiVoce.salva(contributiPeriodo, LUNGHEZZA_DECIMALE);
            fnContributiPeriodoRiferimento(parametri, recordAzienda, dipendente, rapporto, l, s,
                                           importo, contributiPeriodo);
            sbScriviVariazioneRetributiva(parametri, recordCorrente, recordCorrente, dipendente,
                                          busta, nullptr, mese, anno, f->nome, importo,
                                          contributiPeriodo);
        }
    }
    retribuzione.salva(accumuloRetribuzione, LUNGHEZZA_DECIMALE);
    contributi.salva(accumuloContributi, LUNGHEZZA_DECIMALE);
}

}  // namespace kal::filing
