/*
 * Builds one retributive variation record in a blank-initialised buffer, writes it to the tele_rv
 * archive and posts its contributions, and separately totals the holiday and leave pay items of a
 * payslip. The reference period is settled first, because the source of the codes and the expiry
 * test both depend on it. Holiday or ROL variations of too old a period are written with a
 * different code, put on a worker list and not posted. The total is a running one kept in a
 * caller's 7-byte field.
 */
#include "filing_engine/employees/variazioni_periodi.hpp"

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/classificazioni.hpp"
#include "filing_engine/archives/lista_lavoratori.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/posting/aggiorna_ril_sal.hpp"
#include "filing_engine/posting/posizione_ente_busta.hpp"
#include "filing_engine/posting/variazioni_tele_rv.hpp"
#include "filing_engine/posting/verifiche_lavoratore.hpp"
#include "filing_engine/run/stato_calcolo.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/lav/tele_rv.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/labor/mesi_trascorsi.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

namespace rv = pds::tele_rv;
namespace mt = pds::mtele;
namespace dp = pds::dip;

constexpr int LUNGHEZZA_TELE_RV = rv::tracciato.lunghezza;
constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int LAYOUT_TELE_RV = 9;
constexpr int LUNGHEZZA_NOME = rv::RV_DENOMINAZIONE.lunghezza;
// List of the workers whose holidays or leave of a period too far back were not declared.
constexpr char LISTA_VARIAZIONI_SCADUTE = 75;

// Pay items of a payslip.
constexpr int VOCI = 40;
constexpr int CODICE_TABELLA_CAUSALI = 32;

// The limit applies to the month count less one: a 2020 run accepts a count of 13 (12 is not above
// 12) and rejects 14, while a 2019 run accepts 19 and rejects 20. For run years before 2019
// nothing expires.
bool scaduta(int annoRun, int mesi) {
    if (annoRun == 2019) return mesi - 1 > 18;
    return annoRun >= 2020 && mesi - 1 > 12;
}

// The reference period's codes from its mtele "DC" record and tele_r "R" record.
void codiciPeriodo(const char* parametri, const char* recordCorrente, int anno, int mese, char* r) {
    // Without a "DC" record for the period the function returns early and `r` keeps its
    // initialised code fields.
    std::vector<char> dc(LUNGHEZZA_RECORD, ' ');
    const int azienda = aziendaParametri(parametri);
    if (fnCercaRecordMteleDC(azienda, anno, mese, nullptr,
                             pds::posto(recordCorrente, mt::MT_LAVORATORE), 1, dc.data()) != 1)
        return;
    // Position, part-time and fixed-term codes are set only where they differ from the current
    // record, so an untouched field means "same as now". The worker type and contribution type are
    // copied regardless.
    const std::string_view posizione = pds::testo(dc, mt::MT_POSIZIONE);
    if (posizione != pds::testo(recordCorrente, mt::MT_POSIZIONE))
        pds::setTesto(r, rv::RV_292, posizione);
    pds::setLettera(r, rv::RV_302, pds::lettera(dc, mt::MT_TIPO_LAVORATORE));
    for (const auto& [da, a] : {std::pair{&mt::MT_PART_TIME, &rv::RV_303},
                                std::pair{&mt::MT_TEMPO_DETERMINATO, &rv::RV_304}})
        if (pds::lettera(dc, *da) != pds::lettera(recordCorrente, *da))
            pds::setLettera(r, *a, pds::lettera(dc, *da));
    std::memcpy(pds::posto(r, rv::RV_305), pds::posto(dc.data(), mt::MT_TIPO_CONTRIBUZIONE), 2);
    std::vector<char> teleR(LUNGHEZZA_RECORD, ' ');
    // The "DC" record just read, not the current one, is the key here, so the category belongs to
    // the reference period.
    if (fnEsisteRecordTeleR_R(azienda, dc.data(), teleR.data()) == 1)
        std::memcpy(pds::posto(r, rv::RV_307), pds::posto(teleR.data(), pds::tele_r::TR_CATEGORIA),
                    2);
}

}  // namespace

// `dipendente`, `busta`, `altriDati`, `nome`, `importo` and `contributi` may each be null, and the
// parts that need them are then skipped or take a fallback. `importo` and `contributi` are raw
// 7-byte fields, not terminated strings.
void sbScriviVariazioneRetributiva(const char* parametri, const char* recordCorrente,
                                   const char* recordOrigine, const char* dipendente,
                                   const char* busta, const char* altriDati, int mese, int anno,
                                   const char* nome, const char* importo, const char* contributi) {
    std::vector<char> buffer(LUNGHEZZA_TELE_RV, ' ');
    char* r = buffer.data();
    if (labor::svc4::fnLAVAzzeraBufferConLimiteW32(r, LUNGHEZZA_TELE_RV, LAYOUT_TELE_RV) != 0)
        return;
    // The category stays blank unless both sources are present, and a blank category leaves the
    // caller's period as it is.
    char categoria[2] = {' ', ' '};
    if (dipendente != nullptr && altriDati != nullptr)
        sbCodiceOPredefinito(pds::posto(dipendente, dp::DIP_CATEGORIA),
                             pds::posto(altriDati, pds::abuste::AB_CATEGORIA), categoria);
    const int annoRun = annoParametri(parametri), meseRun = meseParametri(parametri);
    const bool conCategoria = categoria[0] != ' ' || categoria[1] != ' ';
    // Replacing the period here, before anything reads it, keeps the reference fields, the choice
    // of codes and the expiry test consistent. In a 2015 run the replaced period is December 2014,
    // which also selects the payslip's entity codes below when `busta` is given.
    if (conCategoria && fnIsCategoriaSpettacoloSY_SX_SZ(categoria) == 0) {
        mese = 12;
        anno = annoRun - 1;
    }
    pds::setIntero(r, rv::RV_ANNO_RIFERIMENTO, anno);
    pds::setIntero(r, rv::RV_MESE_RIFERIMENTO, mese);
    // Reference years up to 2014 of a payslip carry the entity position codes (440, 144)
    // instead of those of the reference period's records.
    constexpr int ULTIMO_ANNO_CODICI_ENTE = 2014;
    if (busta != nullptr && anno <= ULTIMO_ANNO_CODICI_ENTE)
        fnCodiciPosizioneEnteBusta(aziendaParametri(parametri), busta,
                                   pds::posto(r, rv::RV_CODICE_ENTE_POSIZIONE_2),
                                   pds::posto(r, rv::RV_CODICE_ENTE_POSIZIONE));
    else
        codiciPeriodo(parametri, recordCorrente, anno, mese, r);

    // Blank padding lets the six-character comparisons below match short names such as "ROL". The
    // array has no terminator, so it must be used with its length.
    char denominazione[LUNGHEZZA_NOME];
    std::memset(denominazione, ' ', sizeof denominazione);
    if (nome != nullptr) {
        std::memcpy(denominazione, nome, strnlen(nome, LUNGHEZZA_NOME));
        std::memcpy(pds::posto(r, rv::RV_DENOMINAZIONE), denominazione, LUNGHEZZA_NOME);
    }
    if (importo != nullptr) std::memcpy(pds::posto(r, rv::RV_278), importo, 7);
    if (contributi != nullptr) std::memcpy(pds::posto(r, rv::RV_285), contributi, 7);

    if (std::memcmp(denominazione, "FERIE ", 6) == 0 ||
        std::memcmp(denominazione, "ROL   ", 6) == 0) {
        // An expired variation is recorded as "MC" instead of "AC" and returns before the posting,
        // so its contributions don't reach fnAggiornaRilSal.
        if (scaduta(annoRun, labor::svc5::fnMesiTrascorsiW32(anno, mese, annoRun, meseRun))) {
            fnScriviRecordTeleRV(parametri, recordOrigine, "MC", r);
            // Without an employee record the list entry falls back to number 0 and the worker code
            // of the current mtele record, with no names.
            DatiLavoratoreLista dati{0, pds::posto(recordCorrente, mt::MT_LAVORATORE), nullptr,
                                     nullptr};
            if (dipendente != nullptr)
                dati = {pds::intero(dipendente, dp::DIP_NUMERO),
                        pds::posto(dipendente, dp::DIP_CODICE_LAVORATORE),
                        pds::posto(dipendente, dp::DIP_COGNOME),
                        pds::posto(dipendente, dp::DIP_NOME)};
            fnScriviLavTmp(&dati, LISTA_VARIAZIONI_SCADUTE);
            return;
        }
    }
    fnScriviRecordTeleRV(parametri, recordOrigine, "AC", r);
    if (nome != nullptr && contributi != nullptr) {
        // Trailing blanks are cut so that the posting key ends with the name: "FERIE" padded to
        // the field length gives "11  |FERIE". A wholly blank name stops at 0 and gives "11  |".
        int fine = LUNGHEZZA_NOME;
        while (fine > 0 && denominazione[fine - 1] == ' ')
            --fine;
        const std::string codice = "11  |" + std::string(denominazione, fine);
        fnAggiornaRilSal(parametri, codice.c_str(), contributi, recordCorrente);
    }
}

// Adds to the amount already in `risultato`, so the caller must put a valid 7-byte decimal there
// before the first call and can chain calls over several payslips.
void fnSommaCausaliFeriePermessi(const char* voci, char* risultato) {
    static const char* const classi[] = {"FERCOG", "FERCOH", "ALTCOG", "ALTCOH", "PERCOH"};
    core::Dec totale = core::Dec::carica(risultato, 7);
    std::vector<char> causa(LUNGHEZZA_RECORD, ' ');
    for (int i = 0; i < VOCI; ++i) {
        const int codice = pds::intero(voci, pds::cbuste::CB_CODICE, i);
        // The first code below 1 ends the list; items after such a gap are not counted.
        if (codice < 1) break;
        // An item whose causal cannot be read is skipped, which also prevents it from being
        // classed by the previous item's data left in `causa`.
        if (labor::svc4::LeggiArchivioLire_Euro(codice, 0, CODICE_TABELLA_CAUSALI,
                                                "/usr/pag/base/causa", causa.data(), 1) <= 0)
            continue;
        bool ferie = false;
        // The matches are gathered into one flag, so an item is added at most once.
        for (const char* c : classi)
            ferie |= std::memcmp(pds::posto(causa.data(), pds::causa::CA_CLASSE), c, 6) == 0;
        if (!ferie) continue;
        char importo[7];
        // Rounding works in place, so it is done on a copy and `voci` stays unchanged. Each item
        // is rounded before it is added, and rounding only the total could give a different sum.
        std::memcpy(importo, pds::posto(voci, pds::cbuste::CB_IMPORTO, i),
                    pds::cbuste::CB_IMPORTO.lunghezza);
        labor::svc4::fnArrotondLire_EuroW32(importo, 0, statoCalcolo().gestioneEuro);
        totale += core::Dec::carica(importo, 7);
    }
    totale.salva(risultato, 7);
}

}  // namespace kal::filing
