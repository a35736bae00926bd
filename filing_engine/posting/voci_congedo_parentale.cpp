/*
 * Declares parental and paternity leave amounts under their credit codes, with the child's code as
 * the item's text. sbVociCongedoParentale starts from the payslip's own pay items and reads the
 * detail of each from the BusCausa archive. sbVociCongedoPaternitaObbligatorio instead walks the
 * worker's payslips and lets a visitor pick those linked to the given one. Both file through
 * fnScriviVoceTeleRv and use `inLista` to put the worker on a list when the child's code is
 * missing.
 */
#include "filing_engine/posting/voci_congedo_parentale.hpp"

#include <fmt/format.h>

#include <array>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "filing_engine/archives/archivi_busta.hpp"
#include "filing_engine/archives/lista_lavoratori.hpp"
#include "filing_engine/archives/messaggi_liste_lavoratori.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/posting/voci_legge_104.hpp"
#include "filing_engine/run/stato_calcolo.hpp"
#include "platform/base/file.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buscausa.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/labor/congedo_paternita.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

namespace bc = pds::buscausa;
namespace bu = pds::buste;
namespace cb = pds::cbuste;
namespace dp = pds::dip;
using core::Dec;
using namespace std::string_view_literals;
using labor::svc5::ClasseCongedo;

constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int LD = 7;
constexpr std::size_t LUNGHEZZA_CODICE_FISCALE = bc::BC_CODICE.lunghezza;

// Blanks and zero bytes both count as empty. The `sv` suffix keeps the zero byte in the set; a
// plain literal would end before it.
bool vuoto(std::string_view testo) {
    return testo.find_first_not_of(" \0"sv) == std::string_view::npos;
}

std::string_view campoTesto(const char* record, const pds::Campo& campo, int ripetizione = 0) {
    return pds::testo(record, campo, ripetizione);
}

void inLista(const char* persona, char lettera) {
    // A missing master record still reaches the list, with the letter alone and no worker data.
    if (persona == nullptr) {
        fnScriviLavTmp(nullptr, lettera);
        return;
    }
    const DatiLavoratoreLista dati{
        pds::intero(persona, dp::DIP_NUMERO), pds::posto(persona, dp::DIP_CODICE_LAVORATORE),
        pds::posto(persona, dp::DIP_COGNOME), pds::posto(persona, dp::DIP_NOME)};
    fnScriviLavTmp(&dati, lettera);
}

// A credit code of a detail slot as a terminated text; empty when the slot has none.
std::string codiceSlot(const char* dettaglio, int slot) {
    const std::string_view c = campoTesto(dettaglio, bc::BC_CODICE_CONGEDO, slot);
    // The copy supplies the terminator that the field in the record lacks and that the callers
    // need for c_str().
    return vuoto(c) ? std::string() : std::string(c);
}

// Splits the item's amount over the two codes of its slots: the first takes the share of its
// days in the item's quantity, the second the rest. An item without a quantity cannot be
// shared out: the first code takes it whole.
void scriviDueCodici(const char* parametri, const char* recordLavoratore, const char* testo,
                     int anno, int mese, const char* voci, int i, const char* dettaglio,
                     int primoSlot) {
    const std::string primo = codiceSlot(dettaglio, primoSlot);
    const std::string secondo = codiceSlot(dettaglio, primoSlot + 1);
    const char* importo = pds::posto(voci, cb::CB_IMPORTO, i);
    if (primo.empty() && secondo.empty()) return;
    // With a single code there is nothing to share out: it takes the whole amount, whichever of
    // the two slots it is in.
    if (primo.empty() || secondo.empty()) {
        fnScriviVoceTeleRv(parametri, recordLavoratore, (primo.empty() ? secondo : primo).c_str(),
                           testo, anno, mese, nullptr, importo);
        return;
    }
    const Dec totale = pds::dec(voci, cb::CB_IMPORTO, i);
    const Dec quantita = pds::dec(voci, cb::CB_QUANTITA, i);
    Dec quota = totale;
    if (!quantita.zero()) {
        char q[LD];
        // For an amount of 300, a quantity of 10 and 4 days in the first slot, the first code gets
        // 300 * 4 / 10 = 120 and the second 180. Multiplying before dividing keeps the division's
        // remainder out of the product.
        Dec::dividi(totale * pds::dec(dettaglio, bc::BC_GIORNI_CONGEDO, primoSlot), quantita)
            .salva(q, LD);
        // Only the first share is rounded. The second is found by subtraction, so the two always
        // add up to the item's amount; rounding both could leave a difference.
        labor::svc4::fnArrotondLire_EuroW32(q, 0, statoCalcolo().gestioneEuro);
        quota = Dec::carica(q, LD);
    }
    char primaParte[LD], resto[LD];
    quota.salva(primaParte, LD);
    (totale - quota).salva(resto, LD);
    fnScriviVoceTeleRv(parametri, recordLavoratore, primo.c_str(), testo, anno, mese, nullptr,
                       primaParte);
    fnScriviVoceTeleRv(parametri, recordLavoratore, secondo.c_str(), testo, anno, mese, nullptr,
                       resto);
}

// Carries the caller's records through the untyped pointer of the payslip walk. It owns none of
// them, so they must stay valid until the walk ends.
struct VisitaCongedo {
    const char* parametri;
    const char* persona;
    const char* busta;
    const char* recordLavoratore;
};

int fnVisitaBusteCongedoPaternita(char* prospetto, void* dati) {
    const VisitaCongedo& v = *static_cast<const VisitaCongedo*>(dati);
    if (pds::lettera(prospetto, bu::BU_TIPO_EVENTO_M) != '3') return 1;
    // The linked key is compared with the opening bytes of the given payslip, so only statements
    // attached to that payslip go further.
    if (std::memcmp(pds::posto(prospetto, bu::BU_CHIAVE_COLLEGATA), v.busta,
                    bu::BU_CHIAVE_COLLEGATA.lunghezza) != 0)
        return 1;
    const std::string_view figlio = campoTesto(prospetto, bu::BU_CODICE_RESTITUZIONE);
    if (!vuoto(figlio)) {
        char testo[LUNGHEZZA_CODICE_FISCALE + 1];
        std::memcpy(testo, figlio.data(), LUNGHEZZA_CODICE_FISCALE);
        testo[LUNGHEZZA_CODICE_FISCALE] = '\0';
        const int anno = pds::intero(prospetto, bu::BU_ANNO);
        const int mese = pds::intero(prospetto, bu::BU_MESE);
        // Empty places are skipped rather than ending the list, so a code after a gap is still
        // declared. Each code goes with the amount at its own index.
        for (int k = 0; k < bu::BU_CODICE_CONGEDO_N.ripetizioni; ++k) {
            const std::string_view codice = campoTesto(prospetto, bu::BU_CODICE_CONGEDO_N, k);
            if (vuoto(codice)) continue;
            const std::string c(codice);
            fnScriviVoceTeleRv(v.parametri, v.recordLavoratore, c.c_str(), testo, anno, mese,
                               nullptr, pds::posto(prospetto, bu::BU_IMPORTO_CONGEDO_N, k));
        }
        return 1;
    }
    // Without a child's code nothing is declared. The worker is listed only if the statement has a
    // first day and the calculation is active for that day's month and year, which may differ from
    // the payslip's.
    const int32_t giorno = pds::data(prospetto, bu::BU_PRIMO_GIORNO_PROSPETTO);
    if (giorno > 0) {
        const core::DataCivile d = core::dataDaNumero(giorno);
        if (labor::svc5::NuovoCongedoPaternita_fnAttivaCalcoloW32(d.mese, d.anno) > 0)
            inLista(v.persona, MOTIVO_CONGEDO_PARENTALE_GIORNI);
    }
    return 1;
}

}  // namespace

void sbVociCongedoParentale(const char* parametri, const char* /*recordAzienda*/,
                            const char* persona, const char* busta, const char* voci,
                            const char* recordLavoratore) {
    if (parametri == nullptr || busta == nullptr || voci == nullptr) return;
    char percorso[300];
    // A company without this archive has no leave details to declare, so the routine ends before
    // reading any pay item.
    if (fnPathArchivioBusCausa(aziendaParametri(parametri), percorso, sizeof percorso) <= 0 ||
        base::Exists((std::string(percorso) + ".dat").c_str()) == 0)
        return;
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    std::array<char, LUNGHEZZA_RECORD> dettaglio;
    dettaglio.fill(' ');
    for (int i = 0; i < cb::CB_CODICE.ripetizioni; ++i) {
        const int codice = pds::intero(voci, cb::CB_CODICE, i);
        if (codice < 1) break;
        if (pds::dec(voci, cb::CB_IMPORTO, i).zero()) continue;
        const ClasseCongedo classe = labor::svc5::fnClasseCongedoCausale(codice);
        if (classe == ClasseCongedo::Nessuna) continue;
        // The detail is looked up by the row's position `i`, not by its pay-item code, so two rows
        // with the same code each have their own. The buffer is shared between rows and is used
        // only after a result of 1.
        if (fnLeggiBusCausa(percorso, busta, i, dettaglio.data()) != 1) continue;
        const char* d = dettaglio.data();
        char testo[LUNGHEZZA_CODICE_FISCALE + 1];
        std::memcpy(testo, pds::posto(d, bc::BC_CODICE), LUNGHEZZA_CODICE_FISCALE);
        testo[LUNGHEZZA_CODICE_FISCALE] = '\0';
        const bool senzaFiglio = vuoto(campoTesto(d, bc::BC_CODICE));
        bool senzaInizio = false;
        if (classe == ClasseCongedo::Paternita) {
            const int32_t inizio = pds::data(d, bc::BC_DATA);
            senzaInizio = inizio <= 0;
            // When the child's code is missing, the start date identifies the leave: 9 May 2023
            // becomes "2023-05-09", followed by blanks up to the length of a tax code. The
            // terminator set above stays in place.
            if (senzaFiglio && !senzaInizio) {
                const core::DataCivile g = core::dataDaNumero(inizio);
                const std::string data =
                    fmt::format("{:04d}-{:02d}-{:02d}", g.anno, g.mese, g.giorno);
                std::memset(testo, ' ', LUNGHEZZA_CODICE_FISCALE);
                std::memcpy(testo, data.data(), data.size());
            }
            // Paternity leave is not split: the whole amount goes under one code. It is filed even
            // when both child and start date are missing, and the worker is then listed below.
            fnScriviVoceTeleRv(parametri, recordLavoratore, "L327", testo, anno, mese, nullptr,
                               pds::posto(voci, cb::CB_IMPORTO, i));
        } else {
            // The detail holds two pairs of codes: class Anni_8_12 uses slots 2 and 3, the
            // remaining classes slots 0 and 1.
            const int primoSlot = classe == ClasseCongedo::Anni_8_12 ? 2 : 0;
            scriviDueCodici(parametri, recordLavoratore, testo, anno, mese, voci, i, d, primoSlot);
        }
        // Listing comes on top of the filing above and does not replace it. For paternity leave a
        // start date is enough to avoid it; for the other classes the child's code is required. It
        // is done row by row, so a worker with two such rows is passed on twice.
        if (senzaFiglio) {
            if (classe == ClasseCongedo::Paternita) {
                if (senzaInizio) inLista(persona, MOTIVO_CONGEDO_PATERNITA);
            } else {
                inLista(persona, MOTIVO_CONGEDO_PARENTALE_ORE);
            }
        }
    }
}

void sbVociCongedoPaternitaObbligatorio(const char* parametri, const char* persona,
                                        const char* busta, const char* recordLavoratore) {
    if (parametri == nullptr || busta == nullptr) return;
    // The visitor receives the address of this local variable, so it has to outlive the whole
    // walk.
    VisitaCongedo visita{parametri, persona, busta, recordLavoratore};
    const int mese = pds::intero(busta, bu::BU_MESE);
    labor::files::fnLAVFunzioneStandardLetturaBusteW32(
        pds::intero(busta, bu::BU_ANNO), mese, pds::intero(busta, bu::BU_DIPENDENTE), "N", 0, mese,
        ' ', 0, 0, fnVisitaBusteCongedoPaternita, &visita);
}

}  // namespace kal::filing
