/*
 * Fills a worker's "RP" record for an earlier month and writes the matching "DP" master record. It
 * first looks for a set that a declaration already carries and re-keys it; otherwise it copies the
 * reference month's pay data, adjusts days and amounts, and lays master data, dates and hours over
 * the copy. The section flags, shared by the worker or private to one record, are merged from the
 * pay data before they decide whether tele_p is carried over, so that order matters. The "RP"
 * record itself is changed in memory, and its key must be set beforehand.
 */
#include "filing_engine/employees/record_mtele_precedente.hpp"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/archivi_busta.hpp"
#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/archives/indicatori_sezioni.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/ricerche_record.hpp"
#include "filing_engine/calendar/calendario_giornaliero.hpp"
#include "filing_engine/calendar/giorni_lavorativi_evento_cig.hpp"
#include "filing_engine/calendar/ore_giornaliere_conor.hpp"
#include "filing_engine/declarants/posizione_ente_busta.hpp"
#include "filing_engine/employees/busta_conguaglio_periodo.hpp"
#include "filing_engine/employees/copie_mese_precedente.hpp"
#include "filing_engine/employees/sezioni_lavoratore.hpp"
#include "filing_engine/employees/verifiche_lavoratore.hpp"
#include "filing_engine/employees/voci_busta.hpp"
#include "filing_engine/posting/mappatura_busta.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/evcigbs.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

namespace bu = pds::buste;
namespace dp = pds::dip;
namespace lf = labor::files;

constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int LAYOUT_MTELE = 4;

// The worker key of the declaration records.
constexpr int MESE = 2;
constexpr int ANNO = 4;
constexpr int POSIZIONE = 6;
constexpr int LAVORATORE = 16;
constexpr int LUNGHEZZA_LAVORATORE = 16;
constexpr int PROGRESSIVO = 32;
constexpr int PROGRESSIVO_R = 34;
constexpr int LUNGHEZZA_CHIAVE_MTELE = 34;
// Body copies start here, past the key and its progressives, so a record filled from another one
// keeps its own key, including its index at 34.
constexpr int INIZIO_CORPO = 38;

// The pay-data record ("RC", "RP").
constexpr int TIPO_LAVORATORE = 80;
constexpr int GIORNI_RETRIBUITI = 89;
constexpr int PART_TIME = 91;
constexpr int IMPORTO_800 = 800;
constexpr int IMPORTO_1441 = 1441;
constexpr int IMPORTO_1630 = 1630;
constexpr int ANNO_RIFERIMENTO = 1329;
constexpr int MESE_RIFERIMENTO = 1331;
constexpr int POSIZIONE_RIFERIMENTO = 1333;
constexpr int TIPO_CONTRIBUZIONE = 1346;
constexpr int GIORNO_ASSUNZIONE = 1369;
constexpr int TIPO_ASSUNZIONE = 1371;
constexpr int GIORNO_CESSAZIONE = 1373;
constexpr int TIPO_CESSAZIONE = 1375;
constexpr int CODICE_ENTE_SPETTACOLO = 1459;
constexpr int TIPO_ENTE_SPETTACOLO = 1465;
constexpr int ORE_CONOR = 1684;
constexpr int INDICATORE_CONOR = 1691;
constexpr int IMPORTO_CONOR = 1750;
constexpr int PART_TIME_MASSIMO = 460;
// Section flag k of a pay-data record.
constexpr int INDICATORI_RECORD = 961;

// The mtele record.
constexpr int MT_127 = 127;

// The company record and the employee record.
constexpr int OPZIONE_MESE_PRECEDENTE = pds::ditte::DT_569.offset;
constexpr int DIP_CATEGORIA = dp::DIP_CATEGORIA.offset;
constexpr int DIP_668 = 668;
constexpr int DIP_1874 = 1874;

// The payslip.
constexpr int BU_GIORNI = 1787;
// The payslip's other data and new-adjustment data.
constexpr int ALTRI_CATEGORIA = 508;
constexpr int CONGUAGLIO_92 = 92;
constexpr int CONGUAGLIO_1539 = 1539;
constexpr int CONGUAGLIO_1736 = 1736;

// The flags the pay-data record gives the worker, and the summary flag they switch on.
constexpr int INDICATORI_AGGIUNTIVI[] = {63, 64, 65, 66, 67, 68, 69, 70, 71, 77, 95};
constexpr int INDICATORE_RIEPILOGO = 80;
constexpr int INDICATORE_49 = 49;
// The shared array holds the flags from number 40 on, so flag 49 is its element 9 and flag 80 its
// element 40. Private areas and the records' flag blocks are indexed by the full number instead.
constexpr int PRIMO_INDICATORE_LAVORATORE = 40;

// Master-data fields copied from the month's mtele record: target in the "RP" record, source in
// the mtele record, width.
struct CampoAnagrafico {
    int destinazione;
    int sorgente;
    int lunghezza;
};
// These are copied for each period that is built. The first entry, for example, takes source bytes
// 267 to 273 into bytes 1355 to 1361. The entries for 1369 to 1375, 1684 and 1750 are provisional,
// because later steps may replace them with values of the payslip.
constexpr CampoAnagrafico CAMPI_ANAGRAFICI[] = {
    {1355, 267, 7}, {1369, 138, 2}, {1371, 140, 2}, {1373, 142, 2}, {1375, 144, 2},
    {1377, 146, 3}, {1380, 149, 2}, {1382, 151, 2}, {1400, 281, 7}, {1407, 257, 10},
    {1417, 365, 2}, {1433, 188, 7}, {1440, 207, 1}, {1684, 383, 7}, {1750, 476, 7}};
constexpr CampoAnagrafico CAMPO_1315{1315, 367, 7};
constexpr CampoAnagrafico CAMPO_FEBBRAIO{1348, 153, 7};
constexpr CampoAnagrafico CAMPO_1362{1362, 274, 7};
// Copied only when the reference month has its own master record; the current record is no
// substitute for these.
constexpr CampoAnagrafico CAMPI_SOLO_MESE[] = {{1455, 374, 4}, {1468, 209, 1}};
constexpr CampoAnagrafico CAMPI_QUALIFICA[] = {
    {1343, 126, 1}, {1344, 127, 1}, {1345, 128, 1}, {TIPO_CONTRIBUZIONE, 129, 2}};

int intero(const char* r, int offset) {
    return core::caricaInt16(r + offset);
}
void impostaIntero(char* r, int offset, int valore) {
    core::salvaInt16(r + offset, static_cast<int16_t>(valore));
}
void azzeraDecimale(char* r, int offset) {
    campi::salvaDecimale(r, offset, core::Dec());
}
void copiaCampo(char* rp, const char* sorgente, const CampoAnagrafico& c) {
    std::memcpy(rp + c.destinazione, sorgente + c.sorgente, static_cast<std::size_t>(c.lunghezza));
}
// This option steers two places: how sbAdattaGiorniMese corrects the copied pay data, and which
// master fields fnScriviMteleMesePrecedente takes over.
bool opzioneMesePrecedente(const char* azienda) {
    return azienda[OPZIONE_MESE_PRECEDENTE] == 'S';
}

// The month before the payslip's month.
bool meseBustaPrecedente(const char* busta, int mese, int anno) {
    int meseBusta = intero(busta, bu::BU_MESE.offset) - 1;
    int annoBusta = intero(busta, bu::BU_ANNO.offset);
    // A January payslip steps back over the year end: 1/2022 gives month 0, which becomes 12/2021.
    if (meseBusta < 1) {
        meseBusta = 12;
        --annoBusta;
    }
    return meseBusta == mese && annoBusta == anno;
}

// The worker type of the payslip: its other data's category, else the employee's.
void tipoLavoratore(const char* dipendente, const char* altriDati, char* tipo) {
    sbCodiceOPredefinito(dipendente + DIP_CATEGORIA, altriDati + ALTRI_CATEGORIA, tipo);
}

// The flag area the section flags of the record being built go to.
bool areaPrivata(const char* recordRP, const char* indicatoriPrivati) {
    // The record with index 1 works on the worker's shared flags even when a private area is
    // passed; from index 2 on, the private area is used if there is one.
    return indicatoriPrivati != nullptr && intero(recordRP, PROGRESSIVO_R) > 1;
}

// The worker's flags merge those of the pay-data record (an 'S' stays); a private area takes
// them as they are. The summary flag follows.
void sbUnisciIndicatori(const char* recordRC, const char* recordRP, char* indicatoriPrivati) {
    if (areaPrivata(recordRP, indicatoriPrivati)) {
        // Plain assignment: an 'S' left in the private area by an earlier record is replaced here,
        // unlike in the shared flags below.
        for (int k : INDICATORI_AGGIUNTIVI)
            indicatoriPrivati[k] = recordRC[INDICATORI_RECORD + k];
        sbAggiornaIndicatoreRiepilogo(indicatoriPrivati);
        return;
    }
    for (int k : INDICATORI_AGGIUNTIVI) {
        char& indicatore = IndicatoriSezioniLavoratore[k - PRIMO_INDICATORE_LAVORATORE];
        // An 'S' is never taken back, so the shared flags gather what several records bring: 'S'
        // followed by 'N' stays 'S', while 'N' followed by 'S' becomes 'S'.
        if (indicatore != 'S') indicatore = recordRC[INDICATORI_RECORD + k];
    }
    // The summary is worked out on a temporary block indexed by full flag number, and just its
    // flag 80 is brought back, so the other shared flags keep the values merged above.
    char blocco[NUMERO_INDICATORI_SEZIONE];
    sbComponiIndicatoriSezioni(blocco);
    sbAggiornaIndicatoreRiepilogo(blocco);
    IndicatoriSezioniLavoratore[INDICATORE_RIEPILOGO - PRIMO_INDICATORE_LAVORATORE] =
        blocco[INDICATORE_RIEPILOGO];
}

bool riepilogoPresente(const char* recordRP, const char* indicatoriPrivati) {
    if (areaPrivata(recordRP, indicatoriPrivati))
        return indicatoriPrivati[INDICATORE_RIEPILOGO] == 'S';
    return IndicatoriSezioniLavoratore[INDICATORE_RIEPILOGO - PRIMO_INDICATORE_LAVORATORE] == 'S';
}

// The "DP" record: the blank layout with the current worker key, second letter 'P'.
int scriviMteleP(int fdMtele, const char* mtele, char* vuoto) {
    // The buffer must already hold the blank layout, since only the 34 key bytes and the second
    // letter are set here. The result is that of the write, 0 for success.
    std::memcpy(vuoto, mtele, LUNGHEZZA_CHIAVE_MTELE);
    vuoto[1] = 'P';
    return fnScriviRecord(fdMtele, vuoto, "mtele");
}

constexpr char LETTERE_TELE_S[] = {'B', 'C', 'D', 'E'};

// ---- Re-use of a set an earlier declaration already carries ----

struct SetTrovato {
    // The two records are stored together, so the pay data and the master record come from the
    // same declaration.
    std::vector<char> recordRP = std::vector<char>(LUNGHEZZA_RECORD, '\0');
    std::vector<char> recordDP = std::vector<char>(LUNGHEZZA_RECORD, '\0');
};

// The "RP" records of the worker for `mese`/`anno`, in the declarations from that month up to
// the declaration month; the last one in key order with its "DP" record is kept. The search
// answers for the last record examined.
bool cercaSetEsistente(const char* parametri, const char* mtele, int mese, int anno,
                       SetTrovato& trovato) {
    const int azienda = aziendaParametri(parametri);
    // Year times 100 plus month makes periods comparable across years: December 2021 is 202112 and
    // lies before January 2022, 202201.
    const int periodoDenuncia = annoParametri(parametri) * 100 + meseParametri(parametri);
    const std::string percorso = percorsoArchivioLav(azienda, "tele_r");
    isam::ArchivioAperto archivio(percorso, 'r', 'm');
    if (!archivio) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", archivio.errore(), percorso);
        return false;
    }
    std::vector<char> r;
    if (!preparaBufferArchivio("tele_r", archivio.lunghezzaRecord(), r)) return false;
    std::memcpy(r.data(), "RP", 2);
    impostaIntero(r.data(), MESE, mese);
    impostaIntero(r.data(), ANNO, anno);
    // Blank position and worker, with zero progressives, keep the starting key from being tied to
    // one position or one worker.
    std::memset(r.data() + POSIZIONE, ' ', LUNGHEZZA_POSIZIONE + LUNGHEZZA_LAVORATORE);
    for (int k : {PROGRESSIVO, PROGRESSIVO_R, PROGRESSIVO_R + 2})
        impostaIntero(r.data(), k, 0);
    const std::span<char> buffer(r.data(), static_cast<std::size_t>(archivio.lunghezzaRecord()));
    std::vector<char> dp(LUNGHEZZA_RECORD, '\0');
    bool esito = false;
    for (int rc = archivio.leggiDaChiave(buffer); rc == 0; rc = archivio.leggiSuccessivo(buffer)) {
        if (std::memcmp(r.data(), "RP", 2) != 0) break;
        if (intero(r.data(), ANNO) * 100 + intero(r.data(), MESE) > periodoDenuncia) break;
        // The position is not compared, so a set filed under another position of the same worker
        // also counts. The month in the key is the declaration that carried the record; the
        // reference month is the one that must equal the wanted period.
        if (std::memcmp(r.data() + LAVORATORE, mtele + LAVORATORE, LUNGHEZZA_LAVORATORE) != 0 ||
            intero(r.data(), ANNO_RIFERIMENTO) != anno ||
            intero(r.data(), MESE_RIFERIMENTO) != mese)
            continue;
        esito = fnCercaRecordMtele(azienda, "DP", intero(r.data(), ANNO), intero(r.data(), MESE),
                                   r.data() + POSIZIONE, r.data() + LAVORATORE,
                                   intero(r.data(), PROGRESSIVO), dp.data()) == 1;
        if (esito) {
            std::copy_n(r.begin(), LUNGHEZZA_RECORD, trovato.recordRP.begin());
            trovato.recordDP = dp;
        }
    }
    return esito;
}

// Carries a found set over to the current key. Returns 1 when the whole set has been carried over
// and 0 as soon as a step fails. The blank layout is prepared first, so a failure there leaves the
// record being built untouched.
int riusaSetEsistente(const char* parametri, int fdMtele, const char* mtele, char* recordRP,
                      char* indicatoriPrivati, SetTrovato& trovato) {
    const int azienda = aziendaParametri(parametri);
    std::vector<char> vuoto(LUNGHEZZA_RECORD, '\0');
    if (labor::svc4::fnLAVAzzeraBufferConLimiteW32(vuoto.data(), LUNGHEZZA_RECORD, LAYOUT_MTELE) !=
        0)
        return 0;
    const char* rpTrovato = trovato.recordRP.data();
    std::memcpy(recordRP + INIZIO_CORPO, rpTrovato + INIZIO_CORPO, LUNGHEZZA_RECORD - INIZIO_CORPO);
    // The found record's own index, not the new one, is needed to read its companions: a set
    // stored under index 3 may be rebuilt under index 1.
    const int progressivoTrovato = intero(rpTrovato, PROGRESSIVO_R);
    std::vector<char> rc(LUNGHEZZA_RECORD, '\0');
    // A pay-data record that cannot be read is not an error: the flags then stay as they were, and
    // the rest of the set is still carried over.
    if (fnAccessoRecordTeleRAnno(azienda, trovato.recordDP.data(), rc.data(), 'C',
                                 progressivoTrovato, ACCESSO_LEGGI) == 0)
        sbUnisciIndicatori(rc.data(), recordRP, indicatoriPrivati);
    // The found declaration's calendar and records are read under their own progressive and
    // carried over under that of the record being built.
    fnCopiaCalendarioMesePrecedente(azienda, intero(mtele, MESE), intero(mtele, ANNO),
                                    trovato.recordDP.data(), recordRP, progressivoTrovato, nullptr);
    if (scriviMteleP(fdMtele, mtele, vuoto.data()) != 0) return 0;
    // The summary flag is read after the merge above; without 'S' the tele_p records are not
    // carried over.
    if (riepilogoPresente(recordRP, indicatoriPrivati) &&
        fnRichiaveTeleP(azienda, rpTrovato, recordRP) != 0)
        return 0;
    for (char lettera : LETTERE_TELE_S)
        if (fnRichiaveTeleS(azienda, lettera, rpTrovato, recordRP) != 0) return 0;
    return 1;
}

// ---- Build from the reference month's own records ----

// The working days of the payslip's CIG events dated in `mese` of 2020 (February to April).
int giorniEventiCig2020(int ditta, const char* azienda, const char* dipendente, const char* busta,
                        int mese) {
    namespace eb = pds::evcigbs;
    char percorso[128];
    // Without an archive path no event can be counted, so nothing will be deducted from the paid
    // days.
    if (fnPathArchivioEvCigBs(ditta, percorso, sizeof percorso) == 0) return 0;
    std::vector<char> r(static_cast<std::size_t>(eb::tracciato.lunghezza), '\0');
    const int numero = intero(busta, bu::BU_DIPENDENTE.offset);
    int giorni = 0;
    // The reader gets this handle by address and keeps it between calls. The loop does not close
    // it, so it is closed after the last event when one was opened.
    int fd = -1;
    while (fnLeggiSuccessivoEvCigBs(percorso, busta, &fd, r.data()) == 1) {
        const int32_t dal = core::caricaInt32(r.data() + eb::EB_DATA_INIZIO.offset);
        const core::DataCivile data = core::dataDaNumero(dal);
        // The starting date alone assigns an event to a month: one from 30 March to 5 April 2020
        // is passed with its whole range when March is asked for, and skipped for April.
        if (data.anno != 2020 || data.mese != mese) continue;
        giorni +=
            fnGiorniLavorativiEventoCig(azienda, numero, dipendente, dal,
                                        core::caricaInt32(r.data() + eb::EB_DATA_FINE.offset));
    }
    if (fd >= 0) isam::isamcl(fd);
    return giorni;
}

// The part-time figure of the paid days from the month's base payslip and its contract; -1 when
// the payslip is not part-time or its contract gives no weekly hours.
int figuraPartTime(const char* parametri, const char* dipendente, const char* dc, int giorni) {
    std::vector<char> base(LUNGHEZZA_RECORD, '\0');
    if (fnCercaBustaConguaglioPeriodo(parametri, aziendaParametri(parametri),
                                      intero(dipendente, dp::DIP_NUMERO.offset), dc,
                                      base.data()) != 1 ||
        fnIsBustaPartTime(dipendente, base.data()) != 1)
        return -1;
    namespace tc = pds::tabco;
    // The contract is looked up by type '1' and by the contract code and level of the month's base
    // payslip, not of the payslip being processed.
    std::vector<char> contratto(LUNGHEZZA_RECORD, ' ');
    contratto[tc::TC_TIPO.offset] = '1';
    std::memcpy(contratto.data() + tc::TC_CONTRATTO.offset, base.data() + bu::BU_CONTRATTO.offset,
                2);
    contratto[tc::TC_LIVELLO.offset] = base[bu::BU_LIVELLO.offset];
    if (labor::svc4::LeggiArchivioLire_Euro(0, 0, '1', "/usr/pag/base/tabco", contratto.data(),
                                            0) != 1)
        return -1;
    const core::Dec oreContratto = campi::decimale(contratto.data(), tc::TC_ORE_SETTIMANALI.offset);
    // A contract without weekly hours gives no figure rather than a division by zero.
    if (oreContratto.zero()) return -1;
    // Days times daily hours over weekly hours, in hundredths: 20 days of 4 hours on 40 weekly
    // hours give 2, so 200. Decimals are cut off, and 24 days of 8 hours on 40 would give 480,
    // which the limit lowers to 460.
    const core::Dec figura =
        core::Dec::dividi(core::Dec::daIntero(giorni) *
                              campi::decimale(base.data(), bu::BU_ORE_GIORNALIERE.offset),
                          oreContratto) *
        core::Dec::daIntero(100);
    return static_cast<int>(std::min<long long>(figura.parteIntera(), PART_TIME_MASSIMO));
}

// Corrects the pay data just copied into the record. With the company's option, figures are set to
// zero; without it, the paid days are reduced and the part-time figure is worked out again. The
// 2011 rule at the end applies in both cases.
void sbAdattaGiorniMese(const char* parametri, const char* azienda, const char* dipendente,
                        const char* busta, const char* dc, char* rp, int mese, int anno) {
    const bool mesePrecedente = meseBustaPrecedente(busta, mese, anno);
    std::vector<char> conguaglio(LUNGHEZZA_RECORD, '\0');
    const bool conConguaglio =
        lf::fnLAVAccessoDatiNuovoConguaglioW32(busta, conguaglio.data(), lf::MODO_LEGGI, 0) == 0;
    if (opzioneMesePrecedente(azienda)) {
        // Only the month right before the payslip's loses its days, part-time figure and amount at
        // 1441; the two tests on the adjustment data apply to any earlier month.
        if (mesePrecedente) {
            impostaIntero(rp, GIORNI_RETRIBUITI, 0);
            impostaIntero(rp, PART_TIME, 0);
            azzeraDecimale(rp, IMPORTO_1441);
        }
        // The adjustment amount serves only as a signal: when it is not zero the copied amount is
        // cleared, not replaced by it.
        if (conConguaglio && !campi::decimale(conguaglio.data(), CONGUAGLIO_92).zero())
            azzeraDecimale(rp, IMPORTO_800);
        if (conConguaglio && !campi::decimale(conguaglio.data(), CONGUAGLIO_1539).zero())
            azzeraDecimale(rp, IMPORTO_1630);
    } else {
        int giorni = intero(rp, GIORNI_RETRIBUITI);
        // At most one deduction applies: the month right before the payslip's loses the payslip's
        // days, even if it is February to April 2020, and the CIG events are counted only when
        // that first test fails.
        if (mesePrecedente)
            giorni -= intero(busta, BU_GIORNI);
        else if (anno == 2020 && mese >= 2 && mese <= 4)
            giorni -=
                giorniEventiCig2020(aziendaParametri(parametri), azienda, dipendente, busta, mese);
        // The deduction may exceed the copied days: 10 paid days less 12 become 0, not -2.
        giorni = std::max(giorni, 0);
        impostaIntero(rp, GIORNI_RETRIBUITI, giorni);
        // The figure is based on the days already reduced. On -1 the part-time value copied with
        // the record stays.
        const int figura = figuraPartTime(parametri, dipendente, dc, giorni);
        if (figura >= 0) impostaIntero(rp, PART_TIME, figura);
    }
    // The limit is October 2011: for 9/2011 both amounts are cleared, for 10/2011 they stay.
    if (anno < 2011 || (anno == 2011 && mese < 10)) {
        azzeraDecimale(rp, IMPORTO_800);
        azzeraDecimale(rp, IMPORTO_1441);
    }
}

// The home-work pay record of the worker's current key carries a date.
bool lavoroDomicilio(const char* parametri, const char* mtele) {
    std::vector<char> r(LUNGHEZZA_RECORD, '\0');
    const char tipo[3] = {'D', mtele[1], '\0'};
    return fnEsisteRecordTeleR(aziendaParametri(parametri), mtele, tipo, 1, r.data()) == 1 &&
           core::caricaInt32(r.data() + 99) != 0;
}

// The payslip holds a home-work item ("LADOM") whose definition has a byte at 93 other than '0'.
bool voceLavoroDomicilio(const char* voci) {
    const int indice = fnCercaVoceClasse(voci, "LADOM");
    if (indice < 0) return false;
    std::vector<char> causa(LUNGHEZZA_RECORD, '\0');
    // The item codes are 2-byte values from byte 10 on, so the item with index 3 has its code at
    // byte 16.
    return fnLeggiCausa(intero(voci, 10 + 2 * indice), causa.data()) == 1 && causa[93] != '0';
}

}  // namespace

// Sets the two-byte worker type in rising priority: the category first, then "G " or "D " over it.
// "G " ends the method, so home work is not looked at in that case.
void sbImpostaTipoLavoratore(const char* parametri, const char* mtele, char* recordRP,
                             const char* busta, const char* dipendente, const char* voci) {
    std::vector<char> altriDati(LUNGHEZZA_RECORD, ' ');
    // A failed read may leave the buffer partly filled; blanks are put back so that the employee's
    // category is used.
    if (lf::fnLAVAccessoAltriDatiBustaW32(busta, altriDati.data(), lf::MODO_LEGGI, 0) != 0)
        std::fill(altriDati.begin(), altriDati.end(), ' ');
    char* tipo = recordRP + TIPO_LAVORATORE;
    // For declarations of July 2022 the employee's category is taken directly, even if the
    // payslip's other data name another one.
    if (annoParametri(parametri) == 2022 && meseParametri(parametri) == 7)
        std::memcpy(tipo, dipendente + DIP_CATEGORIA, 2);
    else
        tipoLavoratore(dipendente, altriDati.data(), tipo);
    if (IndicatoriSezioniLavoratore[INDICATORE_49 - PRIMO_INDICATORE_LAVORATORE] == 'S' &&
        dipendente[DIP_1874] != 'N') {
        std::memcpy(tipo, "G ", 2);
        return;
    }
    if (dipendente[DIP_668] != 'N' && lavoroDomicilio(parametri, mtele) &&
        voceLavoroDomicilio(voci))
        std::memcpy(tipo, "D ", 2);
}

// Fills the record's body from the pay data of the reference month. The result is 0 on every path,
// also when nothing could be copied, so it says nothing about whether data were found.
int fnCopiaTeleRMeseRiferimento(const char* parametri, const char* azienda, const char* dipendente,
                                const char* busta, const char* voci, const char* mtele,
                                char* recordRP, int mese, int anno, char* indicatoriPrivati) {
    const int ditta = aziendaParametri(parametri);
    std::vector<char> dc(LUNGHEZZA_RECORD, '\0');
    // Without a master record for the month there is no pay data to start from: only the worker
    // type is set, and the other fields stay as the caller prepared them.
    if (fnCercaRecordMteleDC(ditta, anno, mese, nullptr, mtele + LAVORATORE, 1, dc.data()) != 1) {
        sbImpostaTipoLavoratore(parametri, mtele, recordRP, busta, dipendente, voci);
        return 0;
    }
    std::vector<char> rc(LUNGHEZZA_RECORD, '\0');
    if (fnEsisteRecordTeleR_R(ditta, dc.data(), rc.data()) != 1) return 0;
    std::memcpy(recordRP + INIZIO_CORPO, rc.data() + INIZIO_CORPO, LUNGHEZZA_RECORD - INIZIO_CORPO);
    // The correction must follow the body copy, because it deducts from the copied days and clears
    // copied amounts; before the copy its work would be overwritten.
    sbAdattaGiorniMese(parametri, azienda, dipendente, busta, dc.data(), recordRP, mese, anno);
    sbUnisciIndicatori(rc.data(), recordRP, indicatoriPrivati);
    fnCopiaCalendarioMesePrecedente(ditta, intero(mtele, MESE), intero(mtele, ANNO), dc.data(),
                                    recordRP, 1, nullptr);
    return 0;
}

void sbDateAssunzioneCessazioneMesePrecedente(char* recordRP, const char* /*dipendente*/,
                                              const char* busta, int mese, int anno) {
    const int32_t assunzione = core::caricaInt32(busta + bu::BU_DATA_ASSUNZIONE.offset);
    const core::DataCivile dataAssunzione = core::dataDaNumero(assunzione);
    if (dataAssunzione.anno == anno && dataAssunzione.mese == mese) {
        const int giorno = intero(recordRP, GIORNO_ASSUNZIONE);
        // The earlier day wins: with 15 in the record and hiring on the 10th the field becomes 10,
        // with 5 it stays 5, and 0 counts as empty. The type becomes '1' in each of these cases.
        if (giorno == 0 || giorno > dataAssunzione.giorno)
            impostaIntero(recordRP, GIORNO_ASSUNZIONE, dataAssunzione.giorno);
        recordRP[TIPO_ASSUNZIONE] = '1';
    }
    const int32_t cessazione = core::caricaInt32(busta + bu::BU_DATA_CESSAZIONE.offset);
    const core::DataCivile dataCessazione = core::dataDaNumero(cessazione);
    // A zero date, or one before the hiring date, is not taken as the end of this employment. A
    // valid one replaces the day and type already in the record without comparing them.
    if (cessazione > 0 && cessazione >= assunzione && dataCessazione.anno == anno &&
        dataCessazione.mese == mese) {
        impostaIntero(recordRP, GIORNO_CESSAZIONE, dataCessazione.giorno);
        std::memcpy(recordRP + TIPO_CESSAZIONE, busta + bu::BU_MOTIVO_CESSAZIONE.offset, 2);
    }
}

// Completes the record with the master data of the period and then writes the "DP" record. Returns
// 0 for success and 1 for an error, the reverse of fnCostruisciRecordMtele.
int fnScriviMteleMesePrecedente(const char* parametri, const char* azienda, const char* dipendente,
                                const char* busta, const char* altriDati, const char* voci,
                                int fdMtele, const char* mtele, char* recordRP, int mese,
                                int anno) {
    std::vector<char> vuoto(LUNGHEZZA_RECORD, '\0');
    if (labor::svc4::fnLAVAzzeraBufferConLimiteW32(vuoto.data(), LUNGHEZZA_RECORD, LAYOUT_MTELE) !=
        0)
        return 1;
    char tipo[2];
    tipoLavoratore(dipendente, altriDati, tipo);
    const bool spettacolo = fnIsCategoriaSpettacoloSport(dipendente, tipo) == 1;
    if (anno <= 2014 && spettacolo)
        fnCodiciPosizioneEnteBusta(aziendaParametri(parametri), busta,
                                   recordRP + CODICE_ENTE_SPETTACOLO,
                                   recordRP + TIPO_ENTE_SPETTACOLO);
    const bool opzione = opzioneMesePrecedente(azienda);
    std::vector<char> dc(LUNGHEZZA_RECORD, '\0');
    const bool conMese = fnCercaRecordMteleDC(aziendaParametri(parametri), anno, mese, nullptr,
                                              mtele + LAVORATORE, 1, dc.data()) == 1;
    // The current record stands in when the reference month has none; both share one layout, so
    // the same offsets serve for either.
    const char* sorgente = conMese ? dc.data() : mtele;
    for (const CampoAnagrafico& c : CAMPI_ANAGRAFICI)
        copiaCampo(recordRP, sorgente, c);
    if (!opzione) copiaCampo(recordRP, sorgente, CAMPO_1315);
    if (mese == 2) copiaCampo(recordRP, sorgente, CAMPO_FEBBRAIO);
    // The letter is tested on the worker's current record, even when the value comes from the
    // reference month's.
    if (!(opzione && mtele[MT_127] == 'F')) copiaCampo(recordRP, sorgente, CAMPO_1362);
    impostaIntero(recordRP, ANNO_RIFERIMENTO, anno);
    impostaIntero(recordRP, MESE_RIFERIMENTO, mese);
    if (conMese) {
        for (const CampoAnagrafico& c : CAMPI_SOLO_MESE)
            copiaCampo(recordRP, sorgente, c);
        // For entertainment and sports workers up to 2015, and for companies with the option, the
        // reference position and the qualification fields stay as they were.
        if (!opzione && !(anno <= 2015 && spettacolo)) {
            // The reference position is filled only when it differs from the current one; blanks
            // mean that the worker was under the same position in that month.
            std::memset(recordRP + POSIZIONE_RIFERIMENTO, ' ', LUNGHEZZA_POSIZIONE);
            if (std::memcmp(dc.data() + POSIZIONE, mtele + POSIZIONE, LUNGHEZZA_POSIZIONE) != 0)
                std::memcpy(recordRP + POSIZIONE_RIFERIMENTO, dc.data() + POSIZIONE,
                            LUNGHEZZA_POSIZIONE);
            for (const CampoAnagrafico& c : CAMPI_QUALIFICA)
                copiaCampo(recordRP, sorgente, c);
            // From 2015 on, a contribution type "L1" just copied from the month is blanked; up to
            // 2014 it is kept.
            if (anno >= 2015 && std::memcmp(recordRP + TIPO_CONTRIBUZIONE, "L1", 2) == 0)
                std::memset(recordRP + TIPO_CONTRIBUZIONE, ' ', 2);
        }
    }
    // This has to follow the master-data copies, which also write the hiring and end fields at
    // 1369 to 1375 and would undo the payslip's dates.
    sbDateAssunzioneCessazioneMesePrecedente(recordRP, dipendente, busta, mese, anno);
    fnOreGiornaliereConor(parametri, azienda, dipendente, busta, voci, mese, anno,
                          recordRP + ORE_CONOR);
    if (!campi::decimale(recordRP, ORE_CONOR).zero()) {
        // 'N' is the starting value once there are hours. A non-zero adjustment amount turns it
        // into 'C' and replaces the amount at 1750; otherwise that amount stays as copied from the
        // master data.
        recordRP[INDICATORE_CONOR] = 'N';
        std::vector<char> conguaglio(LUNGHEZZA_RECORD, '\0');
        if (lf::fnLAVAccessoDatiNuovoConguaglioW32(busta, conguaglio.data(), lf::MODO_LEGGI, 0) ==
                0 &&
            !campi::decimale(conguaglio.data(), CONGUAGLIO_1736).zero()) {
            recordRP[INDICATORE_CONOR] = 'C';
            std::memcpy(recordRP + IMPORTO_CONOR, conguaglio.data() + CONGUAGLIO_1736,
                        campi::LUNGHEZZA_DECIMALE_CAMPO);
        }
    }
    return scriviMteleP(fdMtele, mtele, vuoto.data()) != 0 ? 1 : 0;
}

// Entry point for one earlier month. Returns 1 when the set is complete and 0 when a step fails.
// With modo 0 an existing set is looked for first; any other value goes straight to the build.
int fnCostruisciRecordMtele(const char* parametri, const char* azienda, const char* dipendente,
                            const char* busta, const char* altriDati, const char* voci, int fdMtele,
                            const char* mtele, char* recordRP, int mese, int anno, int modo,
                            char* indicatoriPrivati) {
    if (modo == 0) {
        SetTrovato trovato;
        // Once a set is found its outcome is final: if carrying it over fails, 0 is returned and
        // no build from the month's own records is tried.
        if (cercaSetEsistente(parametri, mtele, mese, anno, trovato))
            return riusaSetEsistente(parametri, fdMtele, mtele, recordRP, indicatoriPrivati,
                                     trovato);
    }
    // The pay data must come first: its copy replaces the whole body from byte 38, so master data
    // written before it would be lost.
    fnCopiaTeleRMeseRiferimento(parametri, azienda, dipendente, busta, voci, mtele, recordRP, mese,
                                anno, indicatoriPrivati);
    if (fnScriviMteleMesePrecedente(parametri, azienda, dipendente, busta, altriDati, voci, fdMtele,
                                    mtele, recordRP, mese, anno) != 0)
        return 0;
    const int progressivoR = intero(recordRP, PROGRESSIVO_R);
    // The flag is tested after the pay data have been merged into it, and it comes from the
    // private area or the shared array according to the record's index.
    if (riepilogoPresente(recordRP, indicatoriPrivati) &&
        fnCopiaTelePMesePrecedente(parametri, mtele, mese, anno, progressivoR) != 0)
        return 0;
    for (char lettera : LETTERE_TELE_S)
        if (fnCopiaTeleSMesePrecedente(aziendaParametri(parametri), mtele, lettera, mese, anno,
                                       progressivoR) != 0)
            return 0;
    return 1;
}

}  // namespace kal::filing
