/*
 * Fills a worker's "RP" record for an earlier reference month and writes the "DP" record and the
 * detail records that go with it. The entry point either re-keys a set that a declaration already
 * holds, or builds one from the reference month's own records: pay data first, then master data,
 * then details. The order matters, because later steps correct fields that earlier ones copied.
 * Section flags, kept in the shared IndicatoriSezioniLavoratore or in the caller's private array,
 * carry the outcome of the pay-data step to the test that decides whether the 'P' details are
 * copied.
 */
#include "filing_engine/calendar/record_mtele_precedente.hpp"

#include <algorithm>
#include <array>
#include <cstring>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/archivi_busta.hpp"
#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/indicatori_sezioni.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/ricerche_record.hpp"
#include "filing_engine/calendar/calendario_giornaliero.hpp"
#include "filing_engine/calendar/copie_mese_precedente.hpp"
#include "filing_engine/calendar/giorni_lavorativi_evento_cig.hpp"
#include "filing_engine/calendar/ore_giornaliere_conor.hpp"
#include "filing_engine/posting/busta_conguaglio_periodo.hpp"
#include "filing_engine/posting/mappatura_busta.hpp"
#include "filing_engine/posting/posizione_ente_busta.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "filing_engine/posting/sezioni_lavoratore.hpp"
#include "filing_engine/posting/verifiche_lavoratore.hpp"
#include "filing_engine/posting/voci_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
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
namespace mt = pds::mtele;
namespace tr = pds::tele_r;
namespace lf = labor::files;

// Size of the mtele and tele_r work buffers. copiaDopoChiave copies up to this bound, so a record
// passed in by the caller must be at least this long.
constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int LAYOUT_MTELE = 4;
constexpr int PART_TIME_MASSIMO = 460;

// The flags the pay-data record gives the worker (positions in the 190 section flags; the pay
// data hold flag k at occurrence k - 40 of their section flags), and the summary flag they
// switch on.
constexpr int INDICATORI_AGGIUNTIVI[] = {63, 64, 65, 66, 67, 68, 69, 70, 71, 77, 95};
constexpr int INDICATORE_RIEPILOGO = 80;
constexpr int INDICATORE_49 = 49;
// Offset between the two flag numberings: flag 63 of the section flags is entry 23 of
// IndicatoriSezioniLavoratore and occurrence 23 in the pay-data record.
constexpr int PRIMO_INDICATORE_LAVORATORE = 40;

// A master-data field of the month's mtele record copied into the "RP" record (both of one
// length).
struct CampoAnagrafico {
    const pds::Campo* destinazione;
    const pds::Campo* sorgente;
};
constexpr CampoAnagrafico CAMPI_ANAGRAFICI[] = {
    {&tr::TRMP_ORACON, &mt::MTDORACON},
    {&tr::TR_GIORNO_ASSUNZIONE, &mt::MT_GIORNO_ASSUNZIONE},
    {&tr::TR_CODICE_ASSUNZIONE, &mt::MT_CODICE_ASSUNZIONE},
    {&tr::TR_GIORNO_CESSAZIONE, &mt::MT_GIORNO_CESSAZIONE},
    {&tr::TR_CODICE_CESSAZIONE, &mt::MT_CODICE_CESSAZIONE},
    {&tr::TR_TABELLA_ANF_PRECEDENTE, &mt::MT_TABELLA_ANF},
    {&tr::TR_NUMERO_FAMILIARI_PRECEDENTE, &mt::MT_NUMERO_FAMILIARI},
    {&tr::TR_FASCIA_ANF_PRECEDENTE, &mt::MT_FASCIA_ANF},
    {&tr::TRMP_NUMMENS, &mt::MTDNUMMENS},
    {&tr::TR_POSIZIONE_DATORE_PRECEDENTE, &mt::MT_POSIZIONE_PRECEDENTE},
    {&tr::TR_1417, &mt::MT_365},
    {&tr::TR_ORE_SETTIMANALI, &mt::MT_ORE_SETTIMANALI},
    {&tr::TR_CODICE_ORARIO, &mt::MT_CODICE_ORARIO},
    {&tr::TR_ORE_CONOR, &mt::MT_ORE_CONOR},
    {&tr::TR_IMPORTO_CONOR, &mt::MT_IMPORTO_CONOR}};
// This field and the next two stay out of the table because each has its own condition in
// fnScriviMteleMesePrecedente: the first needs the company option to be off, the second needs
// reference month 2, and the third is held back when the option is on and the current record's
// part-time field starts with 'F'.
constexpr CampoAnagrafico CAMPO_1315{&tr::TR_1315, &mt::MT_367};
constexpr CampoAnagrafico CAMPO_FEBBRAIO{&tr::TR_IMPORTO_FEBBRAIO, &mt::MT_IMPORTO_CARTA_FEBBRAIO};
constexpr CampoAnagrafico CAMPO_PART_TIME{&tr::TRMP_PERCPT, &mt::MTDPERCPT};
// Copied only when the reference month has its own record; the current record does not stand in
// for these.
constexpr CampoAnagrafico CAMPI_SOLO_MESE[] = {{&tr::TR_1455, &mt::MT_374},
                                               {&tr::TR_1468, &mt::MT_209}};
// Copied only from the reference month's own record, with the company option off, and not for show
// and sport workers up to 2015.
constexpr CampoAnagrafico CAMPI_QUALIFICA[] = {
    {&tr::TR_TIPO_LAVORATORE_RP, &mt::MT_TIPO_LAVORATORE},
    {&tr::TR_PART_TIME_RP, &mt::MT_PART_TIME},
    {&tr::TR_TEMPO_DETERMINATO_RP, &mt::MT_TEMPO_DETERMINATO},
    {&tr::TR_TIPO_CONTRIBUZIONE_RP, &mt::MT_TIPO_CONTRIBUZIONE}};

// copiaCampo copies as many bytes as the destination holds, so a shorter source would be read past
// its end and a longer one cut. Checking the tables at compile time stops the build on an unequal
// pair.
constexpr bool stesseLunghezze(std::span<const CampoAnagrafico> campi) {
    for (const CampoAnagrafico& c : campi)
        if (c.destinazione->lunghezza != c.sorgente->lunghezza) return false;
    return true;
}
static_assert(stesseLunghezze(CAMPI_ANAGRAFICI) && stesseLunghezze(CAMPI_SOLO_MESE) &&
              stesseLunghezze(CAMPI_QUALIFICA) &&
              stesseLunghezze(std::array{CAMPO_1315, CAMPO_FEBBRAIO, CAMPO_PART_TIME}));

void azzeraDecimale(char* r, const pds::Campo& campo) {
    pds::setDec(r, campo, core::Dec());
}
void copiaCampo(char* rp, const char* sorgente, const CampoAnagrafico& c) {
    std::memcpy(pds::posto(rp, *c.destinazione), pds::posto(sorgente, *c.sorgente),
                c.destinazione->lunghezza);
}
// The record after its key (the key ends with the given field).
void copiaDopoChiave(char* verso, const char* da, const pds::Campo& ultimoDellaChiave) {
    // The destination keeps its own key and takes all that follows it, so the copy never changes
    // which record is being built.
    const int inizio = ultimoDellaChiave.fine();
    std::memcpy(verso + inizio, da + inizio, static_cast<std::size_t>(LUNGHEZZA_RECORD - inizio));
}
// The company option that splits the adjustments: when on, sbAdattaGiorniMese zeroes figures
// instead of recomputing the paid days, and fnScriviMteleMesePrecedente leaves out several field
// copies.
bool opzioneMesePrecedente(const char* azienda) {
    return pds::inizia(azienda, pds::ditte::DT_ORARIO_CALCOLATO, "S");
}

// The month before the payslip's month.
bool meseBustaPrecedente(const char* busta, int mese, int anno) {
    int meseBusta = pds::intero(busta, bu::BU_MESE) - 1;
    int annoBusta = pds::intero(busta, bu::BU_ANNO);
    // January goes back to December of the year before: a payslip of 1/2021 gives 12/2020.
    if (meseBusta < 1) {
        meseBusta = 12;
        --annoBusta;
    }
    return meseBusta == mese && annoBusta == anno;
}

// The worker type of the payslip: its other data's category, else the employee's.
void tipoLavoratore(const char* dipendente, const char* altriDati, char* tipo) {
    sbCodiceOPredefinito(pds::posto(dipendente, dp::DIP_CATEGORIA),
                         pds::posto(altriDati, pds::abuste::AB_CATEGORIA), tipo);
}

// The flag area the section flags of the record being built go to.
bool areaPrivata(const char* recordRP, const char* indicatoriPrivati) {
    // The private area is used only when the caller passes one and the record's second progressive
    // is above 1; otherwise the shared array is the target. Writer and reader of the flags both
    // ask here, so they agree on the area.
    return indicatoriPrivati != nullptr && pds::intero(recordRP, tr::TR_PROGRESSIVO_2) > 1;
}

// Flag k (40 to 189) of a pay-data record.
char indicatoreRecord(const char* recordRC, int k) {
    return pds::testo(recordRC, tr::TR_INDICATORI_SEZIONE, k - PRIMO_INDICATORE_LAVORATORE)[0];
}

// The worker's flags merge those of the pay-data record (an 'S' stays); a private area takes
// them as they are. The summary flag follows.
void sbUnisciIndicatori(const char* recordRC, const char* recordRP, char* indicatoriPrivati) {
    if (areaPrivata(recordRP, indicatoriPrivati)) {
        for (int k : INDICATORI_AGGIUNTIVI)
            indicatoriPrivati[k] = indicatoreRecord(recordRC, k);
        sbImpostaIndicatoreSezioniAggiuntive(indicatoriPrivati);
        return;
    }
    for (int k : INDICATORI_AGGIUNTIVI) {
        char& indicatore = IndicatoriSezioniLavoratore[k - PRIMO_INDICATORE_LAVORATORE];
        if (indicatore != 'S') indicatore = indicatoreRecord(recordRC, k);
    }
    // The summary flag is worked out on a full flag block, so one is composed locally from the
    // merged flags and only flag 80 is carried back to the shared array.
    char blocco[NUMERO_INDICATORI_SEZIONE];
    sbComponiIndicatoriSezioni(blocco);
    sbImpostaIndicatoreSezioniAggiuntive(blocco);
    IndicatoriSezioniLavoratore[INDICATORE_RIEPILOGO - PRIMO_INDICATORE_LAVORATORE] =
        blocco[INDICATORE_RIEPILOGO];
}

// Reads the area that sbUnisciIndicatori writes, so it is meaningful only after the merge. In both
// the re-use and the build path it decides whether the 'P' detail records are carried over.
bool riepilogoPresente(const char* recordRP, const char* indicatoriPrivati) {
    if (areaPrivata(recordRP, indicatoriPrivati))
        return indicatoriPrivati[INDICATORE_RIEPILOGO] == 'S';
    return IndicatoriSezioniLavoratore[INDICATORE_RIEPILOGO - PRIMO_INDICATORE_LAVORATORE] == 'S';
}

// The "DP" record: the blank layout with the current worker key, second letter 'P'.
int scriviMteleP(int fdMtele, const char* mtele, char* vuoto) {
    // The key must be copied before the letter is set, since the copy brings the type of `mtele`
    // with it. `vuoto` has to be prepared as a blank mtele layout by the caller.
    std::memcpy(vuoto, mtele, static_cast<std::size_t>(mt::MT_PROGRESSIVO.fine()));
    pds::posto(vuoto, mt::MT_TIPO)[1] = 'P';
    return fnScriviRecord(fdMtele, vuoto, "mtele");
}

// Both paths carry these record letters over one at a time, whatever the summary flag says, and
// the first failure ends the work with 0.
constexpr char LETTERE_TELE_S[] = {'B', 'C', 'D', 'E'};

// ---- Re-use of a set an earlier declaration already carries ----

struct SetTrovato {
    std::vector<char> recordRP = std::vector<char>(LUNGHEZZA_RECORD, '\0');
    std::vector<char> recordDP = std::vector<char>(LUNGHEZZA_RECORD, '\0');
};

// The "RP" records of the worker for `mese`/`anno`, in the declarations from that month up to
// the declaration month; the last one in key order with its "DP" record is kept. The search
// answers for the last record examined.
bool cercaSetEsistente(const char* parametri, const char* mtele, int mese, int anno,
                       SetTrovato& trovato) {
    const int azienda = aziendaParametri(parametri);
    // Year and month are joined into one number so that periods compare in time order: December
    // 2020 is 202012 and comes before January 2021, 202101.
    const int periodoDenuncia = annoParametri(parametri) * 100 + meseParametri(parametri);
    const std::string percorso = percorsoArchivioLav(azienda, "tele_r");
    isam::ArchivioAperto archivio(percorso, 'r', 'm');
    if (!archivio) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", archivio.errore(), percorso);
        return false;
    }
    std::vector<char> r;
    if (!preparaBufferArchivio("tele_r", archivio.lunghezzaRecord(), r)) return false;
    pds::setTesto(r.data(), tr::TR_TIPO, "RP");
    pds::setIntero(r.data(), tr::TR_MESE, mese);
    pds::setIntero(r.data(), tr::TR_ANNO, anno);
    pds::setTesto(r.data(), tr::TR_POSIZIONE, "");
    pds::setTesto(r.data(), tr::TR_LAVORATORE, "");
    for (const pds::Campo* k : {&tr::TR_PROGRESSIVO, &tr::TR_PROGRESSIVO_2, &tr::TR_PROGRESSIVO_3})
        pds::setIntero(r.data(), *k, 0);
    const std::span<char> buffer(r.data(), static_cast<std::size_t>(archivio.lunghezzaRecord()));
    std::vector<char> dp(LUNGHEZZA_RECORD, '\0');
    bool esito = false;
    // The two breaks rely on the records coming in order of type, year and month: the first record
    // of another type, or of a period after the declaration month, ends the scan.
    for (int rc = archivio.leggiDaChiave(buffer); rc == 0; rc = archivio.leggiSuccessivo(buffer)) {
        if (!pds::inizia(r.data(), tr::TR_TIPO, "RP")) break;
        if (pds::intero(r.data(), tr::TR_ANNO) * 100 + pds::intero(r.data(), tr::TR_MESE) >
            periodoDenuncia)
            break;
        // The key holds the declaration month, while the month the record is about stands in its
        // reference fields. A record declared in 5/2021 for 3/2021 matches a search for 3/2021
        // only through the latter.
        if (pds::testo(r.data(), tr::TR_LAVORATORE) != pds::testo(mtele, mt::MT_LAVORATORE) ||
            pds::intero(r.data(), tr::TR_ANNO_RIFERIMENTO) != anno ||
            pds::intero(r.data(), tr::TR_MESE_RIFERIMENTO) != mese)
            continue;
        esito = fnCercaRecordMtele(azienda, "DP", pds::intero(r.data(), tr::TR_ANNO),
                                   pds::intero(r.data(), tr::TR_MESE),
                                   pds::posto(r.data(), tr::TR_POSIZIONE),
                                   pds::posto(r.data(), tr::TR_LAVORATORE),
                                   pds::intero(r.data(), tr::TR_PROGRESSIVO), dp.data()) == 1;
        // Both halves are stored together, so the kept "RP" and "DP" records belong to the same
        // set.
        if (esito) {
            std::copy_n(r.begin(), LUNGHEZZA_RECORD, trovato.recordRP.begin());
            trovato.recordDP = dp;
        }
    }
    return esito;
}

// Gives 1 when the whole set has been carried over and 0 at the first step that fails; records
// written before that step are not taken back here.
int riusaSetEsistente(const char* parametri, int fdMtele, const char* mtele, char* recordRP,
                      char* indicatoriPrivati, SetTrovato& trovato) {
    const int azienda = aziendaParametri(parametri);
    std::vector<char> vuoto(LUNGHEZZA_RECORD, '\0');
    if (labor::svc4::fnLAVAzzeraBufferConLimiteW32(vuoto.data(), LUNGHEZZA_RECORD, LAYOUT_MTELE) !=
        0)
        return 0;
    const char* rpTrovato = trovato.recordRP.data();
    copiaDopoChiave(recordRP, rpTrovato, tr::TR_PROGRESSIVO_3);
    // Read from the found record because `recordRP` has kept its own key, and with it its own
    // progressive.
    const int progressivoTrovato = pds::intero(rpTrovato, tr::TR_PROGRESSIVO_2);
    std::vector<char> rc(LUNGHEZZA_RECORD, '\0');
    // A missing pay-data record is not a failure: the flags stay as they were and the rest of the
    // set is still carried over.
    if (fnAccessoRecordTeleRAnno(azienda, trovato.recordDP.data(), rc.data(), 'C',
                                 progressivoTrovato, ACCESSO_LEGGI) == 0)
        sbUnisciIndicatori(rc.data(), recordRP, indicatoriPrivati);
    // The found declaration's calendar and records are read under their own progressive and
    // carried over under that of the record being built.
    fnCopiaCalendarioMesePrecedente(azienda, pds::intero(mtele, mt::MT_MESE),
                                    pds::intero(mtele, mt::MT_ANNO), trovato.recordDP.data(),
                                    recordRP, progressivoTrovato, nullptr);
    // The new "DP" record holds nothing but its key on the blank layout; the found one serves only
    // to reach the pay data and the calendar.
    if (scriviMteleP(fdMtele, mtele, vuoto.data()) != 0) return 0;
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
    if (fnPathArchivioEvCigBs(ditta, percorso, sizeof percorso) == 0) return 0;
    std::vector<char> r(static_cast<std::size_t>(eb::tracciato.lunghezza), '\0');
    const int numero = pds::intero(busta, bu::BU_DIPENDENTE);
    int giorni = 0;
    int fd = -1;
    while (fnLeggiSuccessivoEvCigBs(percorso, busta, &fd, r.data()) == 1) {
        const int32_t dal = pds::data(r.data(), eb::EB_DATA_INIZIO);
        const core::DataCivile data = core::dataDaNumero(dal);
        // An event belongs to the month it starts in: one from 30 March to 3 April 2020 is passed
        // on with both its dates for March and skipped for April.
        if (data.anno != 2020 || data.mese != mese) continue;
        giorni += fnGiorniLavorativiEventoCig(azienda, numero, dipendente, dal,
                                              pds::data(r.data(), eb::EB_DATA_FINE));
    }
    // `fd` starts at -1 and is set through the reader, so a value still negative means there is
    // nothing to close.
    if (fd >= 0) isam::isamcl(fd);
    return giorni;
}

// The part-time figure of the paid days from the month's base payslip and its contract; -1 when
// the payslip is not part-time or its contract gives no weekly hours.
int figuraPartTime(const char* parametri, const char* dipendente, const char* dc, int giorni) {
    std::vector<char> base(LUNGHEZZA_RECORD, '\0');
    // The -1 tells the caller to leave the weeks' field alone. It has to differ from 0, which is a
    // genuine figure, for instance for a part-time worker left with no paid days.
    if (fnCercaBustaConguaglioPeriodo(parametri, aziendaParametri(parametri),
                                      pds::intero(dipendente, dp::DIP_NUMERO), dc,
                                      base.data()) != 1 ||
        fnIsBustaPartTime(dipendente, base.data()) != 1)
        return -1;
    namespace tc = pds::tabco;
    std::vector<char> contratto(LUNGHEZZA_RECORD, ' ');
    // Type, contract and level form the lookup key, so all three must be in the buffer before the
    // read, which then brings in the weekly hours.
    pds::setTesto(contratto.data(), tc::TC_TIPO, "1");
    std::memcpy(pds::posto(contratto.data(), tc::TC_CONTRATTO),
                pds::posto(base.data(), bu::BU_CONTRATTO), tc::TC_CONTRATTO.lunghezza);
    pds::setTesto(contratto.data(), tc::TC_LIVELLO, pds::testo(base.data(), bu::BU_LIVELLO));
    if (labor::svc4::LeggiArchivioLire_Euro(0, 0, '1', "/usr/pag/base/tabco", contratto.data(),
                                            0) != 1)
        return -1;
    const core::Dec oreContratto = pds::dec(contratto.data(), tc::TC_ORE_SETTIMANALI);
    // A contract without weekly hours gives no figure rather than a division by zero.
    if (oreContratto.zero()) return -1;
    // With 20 paid days, 4 hours a day and a contract of 40 weekly hours the figure is 20 * 4 / 40
    // * 100 = 200.
    const core::Dec figura = core::Dec::dividi(core::Dec::daIntero(giorni) *
                                                   pds::dec(base.data(), bu::BU_ORE_GIORNALIERE),
                                               oreContratto) *
                             core::Dec::daIntero(100);
    // The fraction is dropped and the result capped: 25 days of 8 hours over 40 weekly hours would
    // give 500 and is returned as 460.
    return static_cast<int>(std::min<long long>(figura.parteIntera(), PART_TIME_MASSIMO));
}

// Corrects the pay data that fnCopiaTeleRMeseRiferimento has just copied into `rp`, so it has to
// run after that copy, which would otherwise bring the uncorrected figures back.
void sbAdattaGiorniMese(const char* parametri, const char* azienda, const char* dipendente,
                        const char* busta, const char* dc, char* rp, int mese, int anno) {
    const bool mesePrecedente = meseBustaPrecedente(busta, mese, anno);
    std::vector<char> conguaglio(LUNGHEZZA_RECORD, '\0');
    // The adjustment data are optional: when they cannot be read, the two amounts tested against
    // them below stay as copied.
    const bool conConguaglio =
        lf::fnLAVAccessoDatiNuovoConguaglioW32(busta, conguaglio.data(), lf::MODO_LEGGI, 0) == 0;
    if (opzioneMesePrecedente(azienda)) {
        // Only the month directly before the payslip's loses its days, weeks and hours; an older
        // reference month keeps the copied figures.
        if (mesePrecedente) {
            pds::setIntero(rp, tr::TR_GIORNI_RETRIBUITI, 0);
            pds::setIntero(rp, tr::TR_SETTIMANE, 0);
            azzeraDecimale(rp, tr::TR_ORE_MESE);
        }
        if (conConguaglio &&
            !pds::dec(conguaglio.data(), pds::abuste::AB_NC_RETRIBUZIONE_TEORICA).zero())
            azzeraDecimale(rp, tr::TR_RETRIBUZIONE_TEORICA);
        if (conConguaglio && !pds::dec(conguaglio.data(), pds::abuste::AB_NC_IMPORTO_1539).zero())
            azzeraDecimale(rp, tr::TR_ASSENZE_FONDO_SOLIDARIETA);
    } else {
        int giorni = pds::intero(rp, tr::TR_GIORNI_RETRIBUITI);
        // The two deductions exclude each other. For reference month March 2020, an April 2020
        // payslip takes off its own count of absence days for the month before, while a June 2020
        // payslip takes off the working days of its CIG events.
        if (mesePrecedente)
            giorni -= pds::intero(busta, bu::BU_GIORNI_ASSENZA_PRECEDENTE);
        else if (anno == 2020 && mese >= 2 && mese <= 4)
            giorni -=
                giorniEventiCig2020(aziendaParametri(parametri), azienda, dipendente, busta, mese);
        // More absence than paid days is stored as 0, so 3 less 5 does not go negative. The limit
        // comes before the part-time figure, which is computed from the corrected days.
        giorni = std::max(giorni, 0);
        pds::setIntero(rp, tr::TR_GIORNI_RETRIBUITI, giorni);
        // The part-time figure goes to the weeks' field.
        const int figura = figuraPartTime(parametri, dipendente, dc, giorni);
        if (figura >= 0) pds::setIntero(rp, tr::TR_SETTIMANE, figura);
    }
    // Applies with the option on or off, after either branch: reference month 9/2011 has both
    // amounts zeroed, 10/2011 keeps them.
    if (anno < 2011 || (anno == 2011 && mese < 10)) {
        azzeraDecimale(rp, tr::TR_RETRIBUZIONE_TEORICA);
        azzeraDecimale(rp, tr::TR_ORE_MESE);
    }
}

// The home-work pay record of the worker's current key carries a date.
bool lavoroDomicilio(const char* parametri, const char* mtele) {
    std::vector<char> r(LUNGHEZZA_RECORD, '\0');
    // The pay-data type is 'D' followed by the second letter of the worker's mtele type, so a "DC"
    // key looks for a "DC" record with progressive 1.
    const char tipo[3] = {'D', pds::testo(mtele, mt::MT_TIPO)[1], '\0'};
    return fnEsisteRecordTeleR(aziendaParametri(parametri), mtele, tipo, 1, r.data()) == 1 &&
           pds::data(r.data(), tr::TR_DATA_DOMESTICO) != 0;
}

// The payslip holds a home-work item ("LADOM") whose definition's subjection byte is not '0'.
bool voceLavoroDomicilio(const char* voci) {
    const int indice = fnCercaVoceClasse(voci, "LADOM");
    // Without the item there is no definition to read; a definition that cannot be read gives the
    // same answer, false.
    if (indice < 0) return false;
    std::vector<char> causa(LUNGHEZZA_RECORD, '\0');
    return fnLeggiCausa(pds::intero(voci, pds::cbuste::CB_CODICE, indice), causa.data()) == 1 &&
           !pds::inizia(causa.data(), pds::causa::CA_ASSOGGETTATA, "0");
}

}  // namespace

// Writes a base category first and then lets two special cases replace it. The "G " case returns
// at once, so it wins over "D " when both would apply.
void sbImpostaTipoLavoratore(const char* parametri, const char* mtele, char* recordRP,
                             const char* busta, const char* dipendente, const char* voci) {
    std::vector<char> altriDati(LUNGHEZZA_RECORD, ' ');
    // After a failed read the buffer is blanked again, so that leftovers cannot pass for a
    // category and the employee's own is used.
    if (lf::fnLAVAccessoAltriDatiBustaW32(busta, altriDati.data(), lf::MODO_LEGGI, 0) != 0)
        std::fill(altriDati.begin(), altriDati.end(), ' ');
    char* tipo = pds::posto(recordRP, tr::TR_CATEGORIA);
    // For the declaration of July 2022 the employee's category is taken directly and the payslip's
    // other data are not consulted.
    if (annoParametri(parametri) == 2022 && meseParametri(parametri) == 7)
        std::memcpy(tipo, pds::posto(dipendente, dp::DIP_CATEGORIA), tr::TR_CATEGORIA.lunghezza);
    else
        tipoLavoratore(dipendente, altriDati.data(), tipo);
    // Flag 49 is read from the shared worker flags even when the caller keeps a private area, so
    // it must be set there before this call.
    if (IndicatoriSezioniLavoratore[INDICATORE_49 - PRIMO_INDICATORE_LAVORATORE] == 'S' &&
        !pds::inizia(dipendente, dp::DIP_FLAG_1874, "N")) {
        std::memcpy(tipo, "G ", 2);
        return;
    }
    // The tests run from cheapest to dearest: a flag in memory, then the pay-data record, then the
    // item's definition. All three must hold.
    if (!pds::inizia(dipendente, dp::DIP_LAVORO_DOMICILIO, "N") &&
        lavoroDomicilio(parametri, mtele) && voceLavoroDomicilio(voci))
        std::memcpy(tipo, "D ", 2);
}

// Returns 0 on every path, whether or not the month has records, and fnCostruisciRecordMtele does
// not look at the result. A month without records just leaves more of `recordRP` as it came in.
int fnCopiaTeleRMeseRiferimento(const char* parametri, const char* azienda, const char* dipendente,
                                const char* busta, const char* voci, const char* mtele,
                                char* recordRP, int mese, int anno, char* indicatoriPrivati) {
    const int ditta = aziendaParametri(parametri);
    std::vector<char> dc(LUNGHEZZA_RECORD, '\0');
    if (fnCercaRecordMteleDC(ditta, anno, mese, nullptr, pds::posto(mtele, mt::MT_LAVORATORE), 1,
                             dc.data()) != 1) {
        // With no "DC" record for the month there are no pay data to bring a category along, so it
        // is derived from the payslip and the employee instead.
        sbImpostaTipoLavoratore(parametri, mtele, recordRP, busta, dipendente, voci);
        return 0;
    }
    std::vector<char> rc(LUNGHEZZA_RECORD, '\0');
    if (fnEsisteRecordTeleR_R(ditta, dc.data(), rc.data()) != 1) return 0;
    copiaDopoChiave(recordRP, rc.data(), tr::TR_PROGRESSIVO_3);
    sbAdattaGiorniMese(parametri, azienda, dipendente, busta, dc.data(), recordRP, mese, anno);
    sbUnisciIndicatori(rc.data(), recordRP, indicatoriPrivati);
    // The month's own calendar is read under progressive 1, whereas riusaSetEsistente passes the
    // progressive of the set it found.
    fnCopiaCalendarioMesePrecedente(ditta, pds::intero(mtele, mt::MT_MESE),
                                    pds::intero(mtele, mt::MT_ANNO), dc.data(), recordRP, 1,
                                    nullptr);
    return 0;
}

void sbDateAssunzioneCessazioneMesePrecedente(char* recordRP, const char* /*dipendente*/,
                                              const char* busta, int mese, int anno) {
    const int32_t assunzione = pds::data(busta, bu::BU_DATA_ASSUNZIONE);
    const core::DataCivile dataAssunzione = core::dataDaNumero(assunzione);
    if (dataAssunzione.anno == anno && dataAssunzione.mese == mese) {
        const int giorno = pds::intero(recordRP, tr::TR_GIORNO_ASSUNZIONE);
        // The hire date replaces the stored day only when that is missing or later: a stored 10
        // with a hire on the 5th becomes 5, a stored 3 stays. The hire code is set to '1' in both
        // cases.
        if (giorno == 0 || giorno > dataAssunzione.giorno)
            pds::setIntero(recordRP, tr::TR_GIORNO_ASSUNZIONE, dataAssunzione.giorno);
        pds::posto(recordRP, tr::TR_CODICE_ASSUNZIONE)[0] = '1';
    }
    const int32_t cessazione = pds::data(busta, bu::BU_DATA_CESSAZIONE);
    const core::DataCivile dataCessazione = core::dataDaNumero(cessazione);
    // A termination date that is empty or earlier than the hire date is ignored. A valid one
    // replaces the stored day without comparison, unlike the hire day above.
    if (cessazione > 0 && cessazione >= assunzione && dataCessazione.anno == anno &&
        dataCessazione.mese == mese) {
        pds::setIntero(recordRP, tr::TR_GIORNO_CESSAZIONE, dataCessazione.giorno);
        std::memcpy(pds::posto(recordRP, tr::TR_CODICE_CESSAZIONE),
                    pds::posto(busta, bu::BU_MOTIVO_CESSAZIONE),
                    tr::TR_CODICE_CESSAZIONE.lunghezza);
    }
}

// Returns 0 when the "DP" record has been written and 1 otherwise, the reverse of
// fnCostruisciRecordMtele and riusaSetEsistente, where 1 means success.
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
                                   pds::posto(recordRP, tr::TR_CODICE_ENTE_SPETTACOLO),
                                   pds::posto(recordRP, tr::TR_TIPO_ENTE_SPETTACOLO));
    const bool opzione = opzioneMesePrecedente(azienda);
    std::vector<char> dc(LUNGHEZZA_RECORD, '\0');
    const bool conMese =
        fnCercaRecordMteleDC(aziendaParametri(parametri), anno, mese, nullptr,
                             pds::posto(mtele, mt::MT_LAVORATORE), 1, dc.data()) == 1;
    // The copies below read through this pointer; the current record stands in when the reference
    // month has none of its own.
    const char* sorgente = conMese ? dc.data() : mtele;
    for (const CampoAnagrafico& c : CAMPI_ANAGRAFICI)
        copiaCampo(recordRP, sorgente, c);
    if (!opzione) copiaCampo(recordRP, sorgente, CAMPO_1315);
    if (mese == 2) copiaCampo(recordRP, sorgente, CAMPO_FEBBRAIO);
    // The letter is looked up in the current record even when the values come from the month's
    // one. When the copy is held back, `recordRP` keeps the figure it already has.
    if (!(opzione && pds::inizia(mtele, mt::MT_PART_TIME, "F")))
        copiaCampo(recordRP, sorgente, CAMPO_PART_TIME);
    // cercaSetEsistente compares these two fields, so a later declaration can find this record for
    // re-use only if they are filled.
    pds::setIntero(recordRP, tr::TR_ANNO_RIFERIMENTO, anno);
    pds::setIntero(recordRP, tr::TR_MESE_RIFERIMENTO, mese);
    if (conMese) {
        for (const CampoAnagrafico& c : CAMPI_SOLO_MESE)
            copiaCampo(recordRP, sorgente, c);
        if (!opzione && !(anno <= 2015 && spettacolo)) {
            // Cleared first because the pay-data copy may have brought a position along; it is
            // then filled only when the month's position differs from the current one.
            pds::setTesto(recordRP, tr::TR_POSIZIONE_RP, "");
            if (pds::testo(dc.data(), mt::MT_POSIZIONE) != pds::testo(mtele, mt::MT_POSIZIONE))
                std::memcpy(pds::posto(recordRP, tr::TR_POSIZIONE_RP),
                            pds::posto(dc.data(), mt::MT_POSIZIONE), tr::TR_POSIZIONE_RP.lunghezza);
            for (const CampoAnagrafico& c : CAMPI_QUALIFICA)
                copiaCampo(recordRP, sorgente, c);
            // Has to follow the copy above, which puts the code there: "L1" is cleared for
            // reference years from 2015 and kept for 2014.
            if (anno >= 2015 && pds::inizia(recordRP, tr::TR_TIPO_CONTRIBUZIONE_RP, "L1"))
                pds::setTesto(recordRP, tr::TR_TIPO_CONTRIBUZIONE_RP, "");
        }
    }
    // Runs after the master-data copy because it corrects the hire and termination fields that
    // copy has just filled.
    sbDateAssunzioneCessazioneMesePrecedente(recordRP, dipendente, busta, mese, anno);
    // The call receives the address of the hours field already filled by the table copy, and the
    // test below works on whatever stands there afterwards.
    fnOreGiornaliereConor(parametri, azienda, dipendente, busta, voci, mese, anno,
                          pds::posto(recordRP, tr::TR_ORE_CONOR));
    if (!pds::dec(recordRP, tr::TR_ORE_CONOR).zero()) {
        // "N" marks hours without an adjustment amount. When the adjustment data hold an amount
        // other than zero, "C" takes its place and that amount replaces the one copied from the
        // mtele record.
        pds::setTesto(recordRP, tr::TR_TIPO_LAVORATORE, "N");
        std::vector<char> conguaglio(LUNGHEZZA_RECORD, '\0');
        if (lf::fnLAVAccessoDatiNuovoConguaglioW32(busta, conguaglio.data(), lf::MODO_LEGGI, 0) ==
                0 &&
            !pds::dec(conguaglio.data(), pds::abuste::AB_NC_IMPORTO_CONOR).zero()) {
            pds::setTesto(recordRP, tr::TR_TIPO_LAVORATORE, "C");
            std::memcpy(pds::posto(recordRP, tr::TR_IMPORTO_CONOR),
                        pds::posto(conguaglio.data(), pds::abuste::AB_NC_IMPORTO_CONOR),
                        tr::TR_IMPORTO_CONOR.lunghezza);
        }
    }
    return scriviMteleP(fdMtele, mtele, vuoto.data()) != 0 ? 1 : 0;
}

// Gives 1 when the record and its details are in place, 0 at the first failed step. With `modo` 0
// a set found in a declaration settles the result: if its re-use fails there is no second attempt
// by building. Any other `modo` goes straight to building.
int fnCostruisciRecordMtele(const char* parametri, const char* azienda, const char* dipendente,
                            const char* busta, const char* altriDati, const char* voci, int fdMtele,
                            const char* mtele, char* recordRP, int mese, int anno, int modo,
                            char* indicatoriPrivati) {
    if (modo == 0) {
        SetTrovato trovato;
        if (cercaSetEsistente(parametri, mtele, mese, anno, trovato))
            return riusaSetEsistente(parametri, fdMtele, mtele, recordRP, indicatoriPrivati,
                                     trovato);
    }
    // The pay data must come first: their copy covers everything after the key, and run later it
    // would wipe out the master data, reference month and dates set by the next call.
    fnCopiaTeleRMeseRiferimento(parametri, azienda, dipendente, busta, voci, mtele, recordRP, mese,
                                anno, indicatoriPrivati);
    if (fnScriviMteleMesePrecedente(parametri, azienda, dipendente, busta, altriDati, voci, fdMtele,
                                    mtele, recordRP, mese, anno) != 0)
        return 0;
    const int progressivoR = pds::intero(recordRP, tr::TR_PROGRESSIVO_2);
    // The summary flag tested here comes from the merge in the pay-data step, or from before this
    // call when the month had no pay data to merge.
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
