/*
 * Adds up two amounts from a worker's payslips, month by month to August, files the non-zero
 * months as information items and posts their sum as one DM10 item. fnVociL810 checks the
 * employee's flag and looks for an "L810" already declared, then walks the worker's mtele records.
 * For each record it counts, importoMese runs the payslip reader with fnL810_Busta as callback,
 * the two sharing a SommaMese. The check for an earlier declaration must come first, because the
 * information items are merged by adding and a second pass would raise them.
 */
#include "filing_engine/posting/voci_l810.hpp"

#include <cstring>
#include <string_view>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/letture_paghe.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/posizioni_inps.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "filing_engine/posting/ricerche_buste.hpp"
#include "filing_engine/posting/voce_dm10.hpp"
#include "filing_engine/posting/voce_dm10_periodo.hpp"
#include "filing_engine/posting/voci_informative_tele_rv.hpp"
#include "filing_engine/run/arrotondamento_valuta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

namespace bu = pds::buste;
namespace dp = pds::dip;
namespace mt = pds::mtele;
namespace lf = labor::files;
using core::Dec;

constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int LUNGHEZZA_DECIMALE = 7;
constexpr int CODICE_TABELLA_QUALIFICHE = 50;
// Records of later months end the walk, so a run for December still sums January to August.
constexpr int ULTIMO_MESE_CONTATO = 8;

// The payslips of one month of the worker's declaration record.
struct SommaMese {
    // Both pointers are borrowed from the caller and are used only while the payslips of one month
    // are being read.
    const char* parametri;
    const char* recordDenuncia;
    int azienda;
    Dec totale;
    // Tells a month without counted payslips from one whose amounts are zero, which `totale` alone
    // cannot do.
    bool trovata = false;
    // A base payslip without an earlier base payslip of its position.
    bool senzaBasePrecedente = false;
};

// Callback of the payslip reader: 1 for a payslip added to the sum, 3 for one left out. `dati`
// must point to a SommaMese.
int fnL810_Busta(char* busta, void* dati) {
    auto& s = *static_cast<SommaMese*>(dati);
    std::vector<char> posizione(LUNGHEZZA_RECORD, '\0');
    // A payslip without a readable INPS position is left out before its amounts or flags are
    // touched.
    if (fnLeggiPosizioneINPS_Busta(s.azienda, busta, posizione.data()) <= 0) return 3;
    const char genere = pds::lettera(busta, bu::BU_GENERE);
    if (genere == 'A' || genere == 'B') {
        // For kinds A and B the two amounts lie in the payslip's adjustment data, not in the
        // payslip. If those cannot be read, or the payslip is found to belong to another
        // relationship, it counts for nothing.
        std::vector<char> conguaglio(LUNGHEZZA_RECORD, '\0');
        if (lf::fnLAVAccessoDatiNuovoConguaglioW32(busta, conguaglio.data(), lf::MODO_LEGGI, 0) !=
                0 ||
            fnIsBustaAltroRapportoDenuncia(s.parametri, nullptr, s.recordDenuncia, busta,
                                           conguaglio.data(), posizione.data()) == 1)
            return 3;
        // Just kind B can raise this flag, and only after the checks above, so a payslip left out
        // never brings in the second reading.
        if (genere == 'B' &&
            fnEsisteBustaBasePrecedente(s.parametri, busta, s.azienda, s.recordDenuncia) == 0)
            s.senzaBasePrecedente = true;
        s.totale += pds::dec(conguaglio.data(), pds::abuste::AB_NC_IMPORTO_2) +
                    pds::dec(conguaglio.data(), pds::abuste::AB_NC_IMPORTO_1);
    } else {
        // The payslip's own amounts for the other kinds.
        s.totale += pds::dec(busta, bu::BU_IMPORTO_CIL_165) + pds::dec(busta, bu::BU_IMPORTO_L);
    }
    s.trovata = true;
    return 1;
}

// The two amounts of the employee's payslips of the month of the declaration record: base and
// additional payslips, and the termination and adjustment payslips too when there is none or a
// base payslip is the first of its position.
Dec importoMese(const char* parametri, const char* recordDenuncia, int numero, int anno, int mese) {
    SommaMese s{parametri, recordDenuncia, aziendaParametri(parametri), Dec{}};
    // Kinds A and B must be read first: what they leave in `s` decides whether the other kinds are
    // read at all.
    lf::fnLAVFunzioneStandardLetturaBusteW32(anno, mese, numero, "AB", 0, mese, ' ', 0, 0,
                                             fnL810_Busta, &s);
    // The second reading adds to the same total. If the base payslip is the first of its position
    // and gives 100.00, and a termination payslip gives 20.00, the month is 120.00; with an
    // earlier base payslip it stays 100.00.
    if (!s.trovata || s.senzaBasePrecedente)
        lf::fnLAVFunzioneStandardLetturaBusteW32(anno, mese, numero, "CIL", 0, mese, ' ', 0, 0,
                                                 fnL810_Busta, &s);
    return s.totale;
}

}  // namespace

int fnVociL810(const char* parametri, const char* mtele, const char* chiaveLavoratore,
               const char* dipendente, const char* supplementari) {
    if (parametri == nullptr || mtele == nullptr || chiaveLavoratore == nullptr ||
        dipendente == nullptr || supplementari == nullptr ||
        pds::lettera(supplementari, pds::dipa::DA_FLAG_L810) != 'S')
        return 0;
    const int azienda = aziendaParametri(parametri);
    const int anno = annoParametri(parametri), meseDenuncia = meseParametri(parametri);
    VoceDM10 voce;
    // Cleared before sbInizializzaVoceDM10, so members that call does not set are zero rather than
    // stray memory.
    std::memset(&voce, 0, sizeof voce);
    sbInizializzaVoceDM10(&voce, parametri, mtele);
    // Declared once in the year.
    for (int mese = 1; mese <= meseDenuncia; ++mese)
        if (fnEsisteVoceDM10Periodo(&voce, mese, anno, "L810") == 1) return 0;

    Dec totale;
    {
        isam::ArchivioAperto archivio(percorsoArchivioLav(azienda, "mtele"), 'r', 'm');
        if (!archivio) {
            // After a failed opening the total stays zero, so the function shows the error and
            // then returns 0 without posting.
            mostraErroreArchivio("Errore <%d> in apertura archivio: %s", archivio.errore(),
                                 "mtele");
        } else {
            std::vector<char> r(static_cast<std::size_t>(archivio.lunghezzaRecord()), '\0');
            std::memcpy(pds::posto(r.data(), mt::MT_TIPO), mtele, mt::MT_TIPO.lunghezza);
            pds::setIntero(r.data(), mt::MT_ANNO, anno);
            // Month 0 and a blank position place the start before January's first record of the
            // year.
            pds::setIntero(r.data(), mt::MT_MESE, 0);
            pds::setTesto(r.data(), mt::MT_POSIZIONE, "");
            const int numero = pds::intero(dipendente, dp::DIP_NUMERO);
            for (int rc = archivio.leggiDaChiave(r); rc == 0; rc = archivio.leggiSuccessivo(r)) {
                const int mese = pds::intero(r.data(), mt::MT_MESE);
                // Ending the walk here, instead of skipping, relies on records coming by type,
                // then year, then month: the first one outside the range means the rest are too.
                if (!pds::inizia(r.data(), mt::MT_TIPO, std::string_view(mtele, 2)) ||
                    pds::intero(r.data(), mt::MT_ANNO) != anno || mese > ULTIMO_MESE_CONTATO)
                    break;
                // Records of other workers lie between this worker's months, so they are skipped
                // and do not end the walk.
                if (std::memcmp(pds::posto(r.data(), mt::MT_LAVORATORE),
                                pds::posto(mtele, mt::MT_LAVORATORE),
                                mt::MT_LAVORATORE.lunghezza) != 0)
                    continue;
                // The worker kind of the record: 'A' and 'I' records add nothing.
                const char genere = pds::lettera(r, mt::MT_TEMPO_DETERMINATO);
                if (genere == 'A' || genere == 'I') continue;
                // The record of the month being read is passed, not `mtele`, because the payslip's
                // relationship is checked against that month's declaration.
                const Dec importo = importoMese(parametri, r.data(), numero, anno, mese);
                totale += importo;
                // A zero month files no item. The test is on the single month: 30.00 and -30.00
                // file two items, though their sum is zero and no DM10 item follows.
                if (importo.zero()) continue;
                char campo[LUNGHEZZA_DECIMALE];
                importo.salva(campo, LUNGHEZZA_DECIMALE);
                // `mese` is the month of reference; the item itself is filed under the worker key
                // the caller gave, so earlier months end up with the current declaration.
                fnScriviVoceTeleRV(parametri, chiaveLavoratore, "L810", "N", mese, anno, campo);
            }
        }
    }
    if (totale.zero()) return 0;
    std::vector<char> qualifica(LUNGHEZZA_RECORD, '\0');
    // Without the employee's qualification record the DM10 item is not posted, though the monthly
    // items are already filed by then.
    if (labor::svc4::LeggiArchivioLire_Euro(pds::intero(dipendente, dp::DIP_QUALIFICA), 1,
                                            CODICE_TABELLA_QUALIFICHE, "/usr/pag/base/tabqu",
                                            qualifica.data(), 1) != 1)
        return 0;
    // `voce` holds just the pointer, so `qualifica` must stay alive and keep its size until
    // fnPostaVoceDM10 returns.
    voce.RecordQualifica = qualifica.data();
    std::memcpy(voce.Codice, "L810", sizeof voce.Codice);
    // Rounding is done once on the sum, while the monthly items keep their unrounded amounts;
    // rounding month by month could give a different total.
    arrotondatoValuta(totale, 0).salva(voce.Importo, LUNGHEZZA_DECIMALE);
    return fnPostaVoceDM10(&voce) > 0 ? 1 : 0;
}

}  // namespace kal::filing
