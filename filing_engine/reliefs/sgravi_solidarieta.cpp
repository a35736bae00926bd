/*
 * Computes the 2014 solidarity relief of workers and posts it as DM10 items. Both entry points
 * rely on sgravioMese2014, which first finds a payslip with a solidarity item through the visitor
 * fnTrovaVoceSolidarieta and then sums the worker's declaration records of that month.
 * fnPostaSgravi does this for December of one payslip's worker, while
 * sbSgravioContrattiSolidarieta2014 walks all employees of a position and handles March to
 * December. During that walk the run parameters are changed for each posting and restored by
 * LavoratoreInParametri, so they must stay alive and writable throughout.
 */
#include "filing_engine/reliefs/sgravi_solidarieta.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/posizioni_inps.hpp"
#include "filing_engine/archives/report.hpp"
#include "filing_engine/posting/aiuti_contributi.hpp"
#include "filing_engine/posting/codici_postati.hpp"
#include "filing_engine/posting/mappatura_busta.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "filing_engine/run/parametri_mensilizzazione.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/tele_p.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/inps.hpp"
#include "platform/descriptors/pag/sgravi.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

using core::Dec;

namespace bu = pds::buste;
namespace cb = pds::cbuste;
namespace dp = pds::dip;
namespace mt = pds::mtele;
namespace sg = pds::sgravi;
namespace lf = labor::files;

constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int LUNGHEZZA_DECIMALE = 7;
constexpr int LUNGHEZZA_MATRICOLA = 10;
constexpr int NUMERO_VOCI = 40;
constexpr int CODICE_TABELLA_SGRAVI = 65;
constexpr int MARZO = 3;
constexpr int NOVEMBRE = 11;
constexpr int DICEMBRE = 12;
// Employee master record.
// Payslip: the reference amount of the employee's share.
// tele_r and tele_p records of the worker's month.

constexpr const pds::Campo* CAMPI_LAVORATORE[4] = {
    &pds::parametri::PAR_DIPENDENTE, &pds::parametri::PAR_LAVORO_1, &pds::parametri::PAR_LAVORO_2,
    &pds::parametri::PAR_LAVORO_3};

// Multiplies before dividing: a value of 2000 at rate 35 gives 70000 / 100 = 700.
Dec percentuale(Dec valore, Dec aliquota) {
    return Dec::dividi(valore * aliquota, Dec::daIntero(100));
}

// The 2014 relief of one month of a worker: the month's base payslips are scanned for a
// solidarity item, whose payslip gives the reference amount; the worker's "DC" records of the
// month give the contributions (tele_r 811, tele_p 742) and the employee's share (tele_r rate 82
// of the reference amount). False when no base payslip of the month carries a solidarity item.
bool sgravioMese2014(int azienda, int anno, int mese, int numero, const char* lavoratore,
                     Dec aliquota, Dec* sgravio) {
    ContestoVoceSolidarieta contesto{false, {}};
    // The walk stops at the first payslip with a solidarity item, so the reference amount is that
    // payslip's alone, even if others of the month carry such items too.
    lf::fnLAVFunzioneStandardLetturaBusteW32(anno, mese, numero, "B", 0, mese, ' ', 0, 0,
                                             fnTrovaVoceSolidarieta, &contesto);
    if (!contesto.trovata) return false;
    const Dec riferimento = Dec::carica(contesto.riferimento, LUNGHEZZA_DECIMALE);
    Dec contributi, quotaLavoratore;
    std::vector<char> denuncia(LUNGHEZZA_RECORD, 0), teleR(LUNGHEZZA_RECORD, 0),
        teleP(LUNGHEZZA_RECORD, 0);
    // Records are asked for by number from 1 until one is not found, and each overwrites
    // `denuncia`, which then serves as the key for the two lookups below.
    for (int progressivo = 1; fnCercaRecordMteleDC(azienda, anno, mese, nullptr, lavoratore,
                                                   progressivo, denuncia.data()) == 1;
         ++progressivo) {
        if (fnEsisteRecordTeleR_R(azienda, denuncia.data(), teleR.data()) == 1) {
            contributi += pds::dec(teleR.data(), pds::tele_r::TR_CONTRIBUTO);
            // The reference amount is the same for each record; only the rate differs. With 2000
            // and two records at 9 and 1 the share is 180 + 20 = 200.
            quotaLavoratore +=
                percentuale(riferimento, pds::dec(teleR.data(), pds::tele_r::TR_IMPONIBILE));
        }
        // Independent of the lookup above: a record with no tele_r part still adds its tele_p
        // contribution.
        if (fnEsisteRecordTeleP(azienda, denuncia.data(), teleP.data()) == 1)
            contributi += pds::dec(teleP.data(), pds::tele_p::TP_CONTRIBUTO);
    }
    *sgravio = percentuale(contributi - quotaLavoratore, aliquota);
    // True means that a solidarity item was found, not that there is an amount. Contributions of
    // 700 less a share of 200, at 35, give 175; contributions of 150 give -17.50, and with no
    // declaration records the result is zero. Callers must test the amount themselves.
    return true;
}

// 1 when the employee master belongs to the position and its relief record carries the code.
bool dipendenteDellaPosizione(int azienda, const char* dipendente, const char* posizione,
                              const char* codiceSgravio, char* sgravio) {
    // The checks on the master record come first and spare the archive reads for employees with no
    // relief code or no INPS position.
    if (pds::intero(dipendente, pds::dip::DIP_CODICE_SGRAVIO) == 0 ||
        fnHaPosizioneINPSDipendente(dipendente) != 1)
        return false;
    std::vector<char> recordPosizione(LUNGHEZZA_POSIZIONE_INPS, '\0');
    if (fnLeggiPosizioneINPS_Dipendente(azienda, dipendente, recordPosizione.data()) <= 0 ||
        std::memcmp(pds::posto(recordPosizione.data(), pds::inps::IN_CODICE), posizione,
                    LUNGHEZZA_MATRICOLA) != 0)
        return false;
    // On true `sgravio` holds this employee's relief record, which the walk hands on to the
    // visitor; on false its content must not be used.
    return fnLeggiSgravioDipendente(dipendente, sgravio) == 1 &&
           std::memcmp(pds::posto(sgravio, sg::SG_CODICE), codiceSgravio, 4) == 0;
}

// The six lines of the 2014 warning: the position's reliefs exceed the table's maximum.
void avvisoMisuraMassima2014(int azienda, const char* posizione) {
    char prima[128];
    // The precision in %10.10s limits the read to 10 characters, needed because `posizione` points
    // into a record and not to a terminated string.
    std::snprintf(prima, sizeof prima,
                  "Per la posizione con matricola %10.10s, l'importo dello  sgravio", posizione);
    fnScriviRigaReport(azienda, prima, 1);
    for (const char* riga :
         {"del  35%  sulla  contribuzione  a carico del datore di lavoro per i",
          "lavoratori interessati da contratti di solidarieta'  (L930)  supera",
          "la   \"Misura massima\"  indicata  all'interno  della  tabella  sgravi.",
          "Verificare se necessario  modificare  manualmente  l'importo  dello",
          "sgravio prima di procedere all'invio telematico della denuncia."})
        fnScriviRigaReport(azienda, riga, 0);
}

}  // namespace

int fnIsClasseSolidarieta(const char* classe) {
    // Six bytes are read whatever they hold, so `classe` must point to at least six. Any sixth
    // character is accepted after "SOLID", while "SOLFIG" must match in full.
    const std::string_view c(classe, 6);
    return c.substr(0, 5) == "SOLID" || c == "SOLFIG" ? 1 : 0;
}

int fnLeggiSgravioDipendente(const char* dipendente, char* sgravio) {
    const int codice = static_cast<int>(pds::intero(dipendente, pds::dip::DIP_CODICE_SGRAVIO));
    if (codice == 0) return 0;
    return labor::svc4::LeggiArchivioLire_Euro(codice, 0, CODICE_TABELLA_SGRAVI,
                                               "/usr/pag/base/sgravi", sgravio, 1) == 1
               ? 1
               : 0;
}

Dec fnAliquotaSgravioDipendente(const char* dipendente, const char* sgravio) {
    const Dec propria = pds::dec(dipendente, pds::dip::DIP_ALIQUOTA_SGRAVIO);
    // Zero stands for "not set", so an employee cannot be given a rate of zero here: own rate 0
    // with 35 in the table gives 35, own rate 30 gives 30.
    return propria.zero() ? pds::dec(sgravio, sg::SG_ALIQUOTA) : propria;
}

int fnPercorriDipendentiSgravio(int azienda, int anno, const char* posizione,
                                const char* codiceSgravio,
                                const VisitatoreDipendenteSgravio& visita) {
    const std::string percorso = fmt::format("/usr/pag/{:04d}/dip", azienda);
    isam::ArchivioAperto dip(percorso, 'r', 'm');
    if (!dip) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", dip.errore(), percorso);
        return -1;
    }
    // The early end of the walk below depends on this key, which must keep the records of one kind
    // and year together.
    dip.selezionaChiave(dp::CHIAVE_LAVORATORE);
    const int lunghezza = dip.lunghezzaRecord();
    std::vector<char> r(static_cast<std::size_t>(lunghezza), '\0');
    pds::setLettera(r, dp::DIP_TIPO, 'A');
    pds::setIntero(r.data(), dp::DIP_ANNO, anno);
    // The worker's own copy, so that what the visit does cannot disturb the walk.
    std::vector<char> dipendente(std::max(lunghezza, LUNGHEZZA_RECORD), '\0');
    // One buffer serves all employees, so a visitor that needs the relief record after returning
    // has to copy it.
    std::vector<char> sgravio(LUNGHEZZA_RECORD_SGRAVIO, '\0');
    for (int rc = dip.leggiDaChiave(r); rc == 0; rc = dip.leggiSuccessivo(r)) {
        // The first record of another kind or year ends the walk, not merely that record.
        if (pds::lettera(r, dp::DIP_TIPO) != 'A' || pds::intero(r.data(), dp::DIP_ANNO) != anno)
            break;
        if (!dipendenteDellaPosizione(azienda, r.data(), posizione, codiceSgravio, sgravio.data()))
            continue;
        std::memcpy(dipendente.data(), r.data(), r.size());
        // A stop requested by the visitor still gives the result 0, the same as a complete walk.
        if (!visita(dipendente.data(), sgravio.data())) break;
    }
    return 0;
}

LavoratoreInParametri::LavoratoreInParametri(char* parametri, const char* dipendente)
    : parametri_(parametri) {
    // The order must match CAMPI_LAVORATORE, since values and fields are paired by index.
    const int valori[4] = {pds::intero(dipendente, dp::DIP_NUMERO),
                           static_cast<int>(pds::intero(dipendente, pds::dip::DIP_CENTRO_COSTO)),
                           static_cast<int>(pds::intero(dipendente, pds::dip::DIP_CANTIERE)),
                           pds::intero(dipendente, dp::DIP_POSIZIONE_INPS)};
    for (int k = 0; k < 4; ++k) {
        // The two raw bytes are saved before the field is overwritten, so the destructor gives
        // back exactly what was there, with no conversion.
        std::memcpy(salvati_[k], pds::posto(parametri, *CAMPI_LAVORATORE[k]), 2);
        pds::setIntero(parametri, *CAMPI_LAVORATORE[k], valori[k]);
    }
}

// Runs on every way out of the scope, so the posting must happen while the object lives. The
// object keeps only a pointer, and the parameters must outlive it.
LavoratoreInParametri::~LavoratoreInParametri() {
    for (int k = 0; k < 4; ++k)
        std::memcpy(pds::posto(parametri_, *CAMPI_LAVORATORE[k]), salvati_[k], 2);
}

int fnTrovaVoceSolidarieta(char* busta, void* dati) {
    auto& contesto = *static_cast<ContestoVoceSolidarieta*>(dati);
    std::vector<char> voci(LUNGHEZZA_RECORD, 0);
    // Here 1 tells the walk to go on and 2 to stop; a payslip with unreadable pay items is simply
    // passed over.
    if (lf::fnLAVLeggiRecordCausaleW32(busta, voci.data(), lf::MODO_LEGGI, 0) != 0) return 1;
    std::vector<char> causa(LUNGHEZZA_RECORD, 0);
    for (int i = 0; i < NUMERO_VOCI; ++i) {
        const int codice = pds::intero(voci.data(), cb::CB_CODICE, i);
        if (codice == 0) break;
        // An item with no readable definition is skipped like one of another class, and the search
        // moves on to the next slot.
        if (fnLeggiCausa(codice, causa.data()) != 1 ||
            fnIsClasseSolidarieta(pds::posto(causa.data(), pds::causa::CA_CLASSE)) != 1)
            continue;
        contesto.trovata = true;
        // The amount is copied into the context, so it does not depend on the payslip buffer once
        // the walk has ended.
        std::memcpy(contesto.riferimento, pds::posto(busta, pds::buste::BU_ALIQUOTA),
                    LUNGHEZZA_DECIMALE);
        return 2;
    }
    return 1;
}

int fnPostaSgravi(const char* parametri, const char* mtele, const char* /*dipendente*/,
                  const char* busta, const char* qualifica, int anno) {
    const int numero = pds::intero(busta, bu::BU_DIPENDENTE);
    std::vector<char> anagrafica(LUNGHEZZA_RECORD, 0);
    // The master of year `anno` is read afresh by the payslip's employee number; the `dipendente`
    // argument is not used.
    if (lf::fnLAVAccessoAnagraficaDipendentiW32(anagrafica.data(), anno, numero, lf::MODO_LEGGI,
                                                0) != 0)
        return 0;
    std::vector<char> sgravio(LUNGHEZZA_RECORD_SGRAVIO, 0);
    if (fnLeggiSgravioDipendente(anagrafica.data(), sgravio.data()) != 1 ||
        std::memcmp(pds::posto(sgravio.data(), sg::SG_CODICE), "L930", 4) != 0)
        return 0;

    Dec importo;
    // Both a December without a solidarity item and a zero result end here with nothing posted. A
    // negative relief passes and is posted with its sign.
    if (!sgravioMese2014(aziendaParametri(parametri), anno, DICEMBRE, numero,
                         pds::posto(mtele, mt::MT_LAVORATORE),
                         fnAliquotaSgravioDipendente(anagrafica.data(), sgravio.data()),
                         &importo) ||
        importo.zero())
        return 0;

    VoceDM10 voce;
    sbInizializzaVoceDM10(&voce, parametri, mtele);
    voce.RecordQualifica = qualifica;
    std::memcpy(voce.Codice, "L929", 4);
    importo.salva(voce.Importo, LUNGHEZZA_DECIMALE);
    sbImpostaGiorniImportoVoce(&voce, busta);
    // The code must already be in `voce`, as it is what gets registered. The worker is counted
    // only when the registration answers 0; otherwise the count stays as the initialisation left
    // it.
    if (fnRegistraCodicePostato(voce.Codice) == 0) voce.NumeroLavoratori = 1;
    fnPostaVoceDM10(&voce);
    return 1;
}

void sbSgravioContrattiSolidarieta2014(char* parametri, const char* denuncia, int anno) {
    const int azienda = aziendaParametri(parametri);
    const char* posizione = pds::posto(denuncia, mt::MT_POSIZIONE);
    // -1 marks the maximum as not read yet, which keeps a table value of zero distinct from
    // "unknown".
    Dec massimo = Dec::daIntero(-1), totale;
    fnPercorriDipendentiSgravio(
        azienda, anno, posizione, "L930", [&](const char* dipendente, const char* sgravio) {
            const int numero = pds::intero(dipendente, dp::DIP_NUMERO);
            const Dec aliquota = fnAliquotaSgravioDipendente(dipendente, sgravio);
            Dec lavoratore;
            for (int mese = MARZO; mese <= DICEMBRE; ++mese) {
                Dec sgravioMese;
                if (!sgravioMese2014(azienda, anno, mese, numero,
                                     pds::posto(dipendente, dp::DIP_CODICE_LAVORATORE), aliquota,
                                     &sgravioMese))
                    continue;
                // Taken once, from the relief record of the first worker with a solidarity month;
                // later workers do not change it.
                if (massimo.segno() < 0)
                    massimo = pds::dec(sgravio, pds::sgravi::SG_MISURA_MASSIMA);
                // Negative months lower the total as well, and December is included although it is
                // not part of the "L930" item.
                totale += sgravioMese;
                // December is declared per payslip under "L929".
                if (mese <= NOVEMBRE) lavoratore += sgravioMese;
            }
            // Months of opposite sign can cancel out: 100 in March and -100 in April leave nothing
            // to post.
            if (!lavoratore.zero()) {
                // Has to stand before the item is initialised from `parametri` and to last until
                // it is posted, so that the item is built with this worker's fields in place.
                const LavoratoreInParametri campi(parametri, dipendente);
                VoceDM10 voce;
                sbInizializzaVoceDM10(&voce, parametri, denuncia);
                std::memcpy(voce.Codice, "L930", 4);
                lavoratore.salva(voce.Importo, LUNGHEZZA_DECIMALE);
                fnPostaVoceDM10(&voce);
            }
            // The walk is never cut short, because the check after it needs the total of the whole
            // position.
            return true;
        });
    // Runs after the items have been posted, so it can only warn. A total equal to the maximum
    // raises no warning: with 50000, a total of 50000 is silent and 50000.01 is reported. A
    // maximum of zero, or none read, turns the check off.
    if (massimo.segno() > 0 && totale > massimo) avvisoMisuraMassima2014(azienda, posizione);
}

}  // namespace kal::filing
