/*
 * Turns a worker's payslips and declaration records into a monthly relief and posts the sum as one
 * item per worker. The month table in the last function chooses the code and employee year; the
 * calculation then walks the workers and the months of their period. For each month a callback
 * fills an accumulator from the payslips, and the declaration records are read only if the
 * reduction passes the threshold. The running total and the cap are shared by all workers of one
 * call, so the order of the walk decides who receives the last of the cap. Payslip sums are
 * rounded per month, not per payslip.
 */
#include "filing_engine/reliefs/sgravio_contratti_solidarieta.hpp"

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/archivi_busta.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/report.hpp"
#include "filing_engine/calendar/cig_eventi.hpp"
#include "filing_engine/employees/denuncia_ultima_busta.hpp"
#include "filing_engine/employees/esoneri_gruppi.hpp"
#include "filing_engine/posting/mappatura_busta.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "filing_engine/posting/totale_voci_tele_rv.hpp"
#include "filing_engine/posting/voce_dm10.hpp"
#include "filing_engine/posting/voce_dm10_gia_presente.hpp"
#include "filing_engine/posting/voci_tele_rv_nc.hpp"
#include "filing_engine/reliefs/sgravi_solidarieta.hpp"
#include "filing_engine/run/arrotondamento_valuta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/tele_p.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "platform/descriptors/pag/evcigbs.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/descriptors/pag/sgravi.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::filing {

namespace {

using core::Dec;

namespace bu = pds::buste;
namespace cb = pds::cbuste;
namespace dp = pds::dip;
namespace mt = pds::mtele;
namespace lf = labor::files;

// Size of the zeroed buffers handed to the archive readers; a layout that grows past it needs a
// larger value here first.
constexpr int LUNGHEZZA_RECORD = 2048;
// Bytes of a stored decimal. salva and carica must use the same length, and every importo,
// parziale and totale buffer must hold at least this many.
constexpr int LD = 7;
// A completely filled item record has no closing zero code, so this bound is what ends the item
// scan in that case.
constexpr int NUMERO_VOCI = 40;
constexpr int GRUPPO_DECONTRIBUZIONE_SUD = 3;
// Reason of a declaration built for a worker of a company item.
constexpr char CAUSALE_DENUNCIA = 'N';
// Payslip: reference amount of the employee's share and contribution base.
// New-adjustment data: the pay the reduction is measured against.
// Other payslip data: further employee contributions.
// Qualification work record: the rate of the contributions the relief leaves out.
// S data: amounts that exclude an "L990" item.
// tele_r and tele_p records of the worker's month.
constexpr const pds::Campo* TP_CONTRIBUTI[] = {
    &pds::tele_p::TP_CONTRIBUTO, &pds::tele_p::TP_CONTRIBUTO_2, &pds::tele_p::TP_CONTRIBUTO_3,
    &pds::tele_p::TP_CONTRIBUTO_4};
// Special type code of a CIG event under a solidarity contract.
constexpr const char* TIPO_CIG_SOLIDARIETA = "79";

// The two arguments are interchangeable because the product is taken first: 2000 and 9 give 180 in
// either order. contributiMese relies on this when it passes the reference amount first.
Dec percentuale(Dec valore, Dec aliquota) {
    return Dec::dividi(valore * aliquota, Dec::daIntero(100));
}

// Compares exactly four bytes, so codes taken from fixed-width fields need no terminator, but both
// pointers must have four readable bytes.
bool stessoCodice(const char* codice, const char* atteso) {
    return std::memcmp(codice, atteso, 4) == 0;
}

// 1 when the CIG event of the payslip's item has the special type code "79".
bool eventoCigSolidarieta(int azienda, const char* busta, int codiceVoce) {
    // The lookup is a chain: the item's row gives the event number, and that number with the
    // payslip's year, month and INPS position gives the event. A break anywhere in the chain
    // answers false, so an item without a readable event is not accepted on this ground.
    char percorso[260];
    if (fnPathArchivioEvCigBs(azienda, percorso, sizeof percorso) == 0) return false;
    std::vector<char> riga(LUNGHEZZA_RECORD, '\0');
    if (fnLeggiEvCigBs(percorso, busta, codiceVoce, riga.data()) != 1) return false;
    std::vector<char> evento(pds::evcig::tracciato.lunghezza, '\0');
    return fnLeggiEventoCIG(
               azienda, pds::intero(busta, bu::BU_ANNO), pds::intero(busta, bu::BU_MESE),
               pds::intero(busta, bu::BU_POSIZIONE_INPS),
               pds::intero(riga.data(), pds::evcigbs::EB_EVENTO), evento.data()) == 1 &&
           std::memcmp(pds::posto(evento.data(), pds::evcig::EC_TIPO_CONTRIBUZIONE),
                       TIPO_CIG_SOLIDARIETA, 2) == 0;
}

// Carries the scan's arguments through the untyped pointer of the callback. It borrows the code
// and the accumulator and owns neither.
struct ContestoScansione {
    int azienda;
    const char* codiceSgravio;
    AccumuliSolidarieta* accumuli;
};

// Runs once per payslip and adds to the shared accumulator. Other contributions and excluded
// contributions are taken from both kinds of payslip, the reduction figures from kind 'B' alone,
// so the order of the two halves matters. Every path returns 1, also when a record cannot be read:
// that part then simply adds nothing.
int fnAccumulaBustaSolidarieta(char* busta, void* dati) {
    const auto& c = *static_cast<ContestoScansione*>(dati);
    AccumuliSolidarieta& a = *c.accumuli;
    std::vector<char> altri(LUNGHEZZA_RECORD, '\0'), conguaglio(LUNGHEZZA_RECORD, '\0');
    if (lf::fnLAVAccessoAltriDatiBustaW32(busta, altri.data(), lf::MODO_LEGGI, 0) == 0)
        a.altriContributi += pds::dec(altri.data(), pds::abuste::AB_CONTRIBUTI_LAVORATORE);
    // Kept as a flag because the adjustment data serve twice: as input for the qualification
    // record, where null stands for no data, and further down for the reduction base.
    const bool conConguaglio =
        lf::fnLAVAccessoDatiNuovoConguaglioW32(busta, conguaglio.data(), lf::MODO_LEGGI, 0) == 0;
    const Dec imponibile = pds::dec(busta, pds::buste::BU_IMPONIBILE_CONTRIBUTI);
    // A zero contribution base could add nothing, so the qualification record is not prepared at
    // all.
    if (!imponibile.zero()) {
        std::vector<char> qualifica(LUNGHEZZA_RECORD_QUALIFICA, '\0');
        if (fnPreparaDatiQualifica(busta, conConguaglio ? conguaglio.data() : nullptr,
                                   qualifica.data()) == 1) {
            // With a base of 2000 and a rate of 0.30 this adds 6. The sum stays unrounded here;
            // the caller rounds it once for the whole month.
            const Dec aliquota = pds::dec(qualifica.data(), pds::tabqu::TQ_ALIQUOTA_ESCLUSA);
            if (!aliquota.zero()) a.contributiEsclusi += percentuale(imponibile, aliquota);
        }
    }
    // From here on the figures belong to base payslips. Moving an accumulation below this line
    // would drop the share of the other kind.
    if (pds::lettera(busta, bu::BU_GENERE) != 'B') return 1;

    a.trovata = true;
    // Assigned, not added: with several base payslips in the month the last one scanned supplies
    // the reference amount, while the base and the reduction are summed over all of them.
    a.riferimento = pds::dec(busta, pds::buste::BU_ALIQUOTA);
    if (conConguaglio)
        a.baseRiduzione += pds::dec(conguaglio.data(), pds::abuste::AB_BASE_RIDUZIONE);
    std::vector<char> voci(LUNGHEZZA_RECORD, '\0'), causa(LUNGHEZZA_RECORD, '\0');
    // The payslip has already been marked as found and its base added, so without its items it
    // raises the threshold but not the reduction.
    if (lf::fnLAVLeggiRecordCausaleW32(busta, voci.data(), lf::MODO_LEGGI, 0) != 0) return 1;
    // Items fill the record from the first slot, and a zero code marks the end; whatever lies
    // behind it is ignored.
    for (int i = 0; i < NUMERO_VOCI; ++i) {
        const int codice = pds::intero(voci.data(), cb::CB_CODICE, i);
        if (codice == 0) break;
        if (fnLeggiCausa(codice, causa.data()) == 1 &&
            fnIsVoceSolidarieta(c.azienda, busta, c.codiceSgravio, codice,
                                pds::posto(causa.data(), pds::causa::CA_CLASSE)) == 1)
            a.riduzione += pds::dec(voci.data(), cb::CB_IMPORTO, i);
    }
    return 1;
}

// The worker's contributions, employee share and South-decontribution amount of one month, over
// his "DC" records of the month.
struct ContributiMese {
    Dec contributi, quotaLavoratore, decontribuzione;
};

// Walks the worker's records by rising number until a lookup fails; with no record at all the
// three sums stay zero. Nothing is rounded here, since the caller adds the payslip contributions
// to the employee share before rounding.
ContributiMese contributiMese(int azienda, int anno, int mese, const char* lavoratore,
                              const char* codiceSgravio, Dec riferimento) {
    // The code decides which sources count: "L982" brings in the "NC" items, "L983" adds the
    // decontribution to them, and "L990" also takes in the "DESU" item. Other codes use tele_r and
    // tele_p alone.
    const bool conVociNC = stessoCodice(codiceSgravio, "L982") ||
                           stessoCodice(codiceSgravio, "L983") ||
                           stessoCodice(codiceSgravio, "L990");
    const bool l990 = stessoCodice(codiceSgravio, "L990");
    const bool conDecontribuzione = stessoCodice(codiceSgravio, "L983") || l990;
    ContributiMese esito;
    std::vector<char> dc(LUNGHEZZA_RECORD, '\0'), teleR(LUNGHEZZA_RECORD, '\0'),
        teleP(LUNGHEZZA_RECORD, '\0');
    char importo[LD];
    for (int progressivo = 1; fnCercaRecordMteleDC(azienda, anno, mese, nullptr, lavoratore,
                                                   progressivo, dc.data()) == 1;
         ++progressivo) {
        // Points into the dc buffer, so it is valid until the next search overwrites that buffer.
        // The number read below comes from the record itself and is distinct from the loop
        // counter; the later lookups need the record's own.
        const char* posizione = pds::posto(dc.data(), mt::MT_POSIZIONE);
        const int progressivoDC = pds::intero(dc.data(), mt::MT_PROGRESSIVO);
        if (fnEsisteRecordTeleR_R(azienda, dc.data(), teleR.data()) == 1) {
            esito.quotaLavoratore +=
                percentuale(riferimento, pds::dec(teleR.data(), pds::tele_r::TR_IMPONIBILE));
            esito.contributi += pds::dec(teleR.data(), pds::tele_r::TR_CONTRIBUTO);
            if (conVociNC) {
                // The buffer is set to a stored zero before the call, so an amount left from an
                // earlier record or from the decontribution step cannot be counted again.
                Dec{}.salva(importo, LD);
                fnTotaleVociTeleRV_NC(
                    azienda, anno, mese, posizione, lavoratore, progressivoDC,
                    static_cast<int>(pds::intero(teleR.data(), pds::tele_r::TR_PROGRESSIVO_2)),
                    importo);
                esito.contributi += Dec::carica(importo, LD);
            }
        }
        if (conDecontribuzione) {
            // For "L990" the same buffer goes through both calls without being cleared between
            // them, and is added once after the second.
            Dec{}.salva(importo, LD);
            fnCercaCodiceIncentivoGruppo(azienda, anno, mese, lavoratore, progressivoDC, importo,
                                         nullptr, GRUPPO_DECONTRIBUZIONE_SUD);
            // From July 2022 the decontribution is declared as the information item "DESU".
            if (l990)
                fnTotaleVociTeleRV(azienda, anno, mese, posizione, lavoratore, progressivoDC, -1,
                                   "DESU", 0, 0, importo);
            esito.decontribuzione += Dec::carica(importo, LD);
        }
        // Independent of the tele_r record: a worker's further contributions count even where no
        // tele_r record was found.
        if (fnEsisteRecordTeleP(azienda, dc.data(), teleP.data()) == 1)
            for (const pds::Campo* campo : TP_CONTRIBUTI)
                esito.contributi += pds::dec(teleP.data(), *campo);
    }
    return esito;
}

// The format must take exactly two strings, position and code, in that order. Both come from
// fixed-width fields, hence the precisions such as %10.10s, which stop the read at the field's
// end.
void messaggioPosizione(int azienda, const char* formato, const char* posizione,
                        const char* codiceSgravio) {
    char testo[1024];
    std::snprintf(testo, sizeof testo, formato, posizione, codiceSgravio);
    fnScriviMessaggioReport(azienda, testo);
}

// 1 when the relief code was already declared under the company-declaration record in the month.
bool giaDichiarato(const char* parametri, const char* denuncia, const char* codice, int anno,
                   int mese) {
    // Builds a probe item with the same initialiser used for posting, then sets the code and the
    // month looked for. It is only searched for, never posted.
    VoceDM10 voce;
    sbInizializzaVoceDM10(&voce, parametri, denuncia);
    std::memcpy(voce.Codice, codice, 4);
    voce.Anno = anno;
    voce.Mese = mese;
    return fnVoceDM10GiaPresente(&voce) == 1;
}

}  // namespace

int fnIsVoceSolidarieta(int azienda, const char* busta, const char* codiceSgravio, int codiceVoce,
                        const char* classe) {
    const bool l990 = stessoCodice(codiceSgravio, "L990");
    // Six characters include the padding blank, which is why "CIGST " is compared with its
    // trailing space.
    const std::string_view c(classe, 6);
    // The class alone is tried first; the event archives are read only for the two CIG classes and
    // only under "L983" or "L990".
    bool accettata = fnIsClasseSolidarieta(classe) == 1;
    if (!accettata && (l990 || stessoCodice(codiceSgravio, "L983")) &&
        (c == "CIGST " || c == "CGSFI "))
        accettata = eventoCigSolidarieta(azienda, busta, codiceVoce);
    // Runs last because it can only withdraw an acceptance. If the S data cannot be read the item
    // stays accepted.
    if (accettata && l990) {
        std::vector<char> datiS(lf::LUNGHEZZA_RECORD_SBUSTE, '\0');
        if (lf::fnLAVAccessoDatiArchivioSBusteW32(busta, datiS.data(), lf::MODO_LEGGI_ESTESO, 0) ==
                0 &&
            (!pds::dec(datiS.data(), pds::sbuste::SB_IMPORTO_ESCLUSO_L990).zero() ||
             !pds::dec(datiS.data(), pds::sbuste::SB_IMPORTO_ESCLUSO_L990_2).zero()))
            accettata = false;
    }
    return accettata ? 1 : 0;
}

void sbAccumulaBusteSolidarieta(int azienda, const char* codiceSgravio, int anno, int mese,
                                int dipendente, AccumuliSolidarieta* accumuli) {
    *accumuli = AccumuliSolidarieta{};
    // The context lives in this stack frame, so the callback may use it only while the scan is
    // running.
    ContestoScansione contesto{azienda, codiceSgravio, accumuli};
    lf::fnLAVFunzioneStandardLetturaBusteW32(anno, mese, dipendente, "AB", 0, mese, ' ', 0, 0,
                                             fnAccumulaBustaSolidarieta, &contesto);
}

int fnCalcolaSgravioContrattiSolidarieta(char* parametri, const char* azienda, const char* denuncia,
                                         int anno, const char* codiceSgravio, int tipoMessaggio,
                                         char* totale) {
    const int codiceAzienda = aziendaParametri(parametri);
    const char* posizione = pds::posto(denuncia, mt::MT_POSIZIONE);
    // -1 means that the maximum has not been read yet. It is taken from the relief record of the
    // first worker with a qualifying month and then holds for the whole position; zero means no
    // cap.
    Dec massimo = Dec::daIntero(-1), complessivo;
    bool limitato = false, senzaDate = false;
    const Dec venti = Dec::daIntero(20);

    const int esito = fnPercorriDipendentiSgravio(
        codiceAzienda, anno, posizione, codiceSgravio,
        [&](const char* dipendente, const char* sgravio) {
            const int meseInizio =
                static_cast<int>(pds::intero(sgravio, pds::sgravi::SG_MESE_INIZIO));
            const int annoInizio =
                static_cast<int>(pds::intero(sgravio, pds::sgravi::SG_ANNO_INIZIO));
            const int meseFine = static_cast<int>(pds::intero(sgravio, pds::sgravi::SG_MESE_FINE));
            const int annoFine = static_cast<int>(pds::intero(sgravio, pds::sgravi::SG_ANNO_FINE));
            // One missing date is enough to skip the worker. Returning true lets the walk go on,
            // and the flag yields a single message at the end however many workers are concerned.
            if (meseInizio == 0 || annoInizio == 0 || meseFine == 0 || annoFine == 0) {
                senzaDate = true;
                return true;
            }
            const int numero = pds::intero(dipendente, dp::DIP_NUMERO);
            const char* lavoratore = pds::posto(dipendente, dp::DIP_CODICE_LAVORATORE);
            const Dec aliquota = fnAliquotaSgravioDipendente(dipendente, sgravio);
            Dec delLavoratore;
            // Months are numbered as year * 12 + month - 1, so a period can cross a year end.
            // November 2021 to February 2022 runs from 24262 to 24265, and 24264 gives back 2022
            // and month 1. A period that ends before it starts runs no month.
            for (int m = annoInizio * 12 + meseInizio - 1; m <= annoFine * 12 + meseFine - 1; ++m) {
                const int annoMese = m / 12, mese = m % 12 + 1;
                AccumuliSolidarieta a;
                sbAccumulaBusteSolidarieta(codiceAzienda, codiceSgravio, annoMese, mese, numero,
                                           &a);
                // The comparison is strict: on a base of 1000 a reduction of 200 is refused and
                // 200.01 passes. The test comes before contributiMese, so months that fail it read
                // no declaration records.
                if (!a.trovata || a.riduzione <= percentuale(a.baseRiduzione, venti)) continue;
                if (massimo.segno() < 0)
                    massimo = pds::dec(sgravio, pds::sgravi::SG_MISURA_MASSIMA);

                const ContributiMese c = contributiMese(codiceAzienda, annoMese, mese, lavoratore,
                                                        codiceSgravio, a.riferimento);
                const Dec quota = arrotondatoValuta(c.quotaLavoratore + a.altriContributi);
                const Dec esclusi = arrotondatoValuta(a.contributiEsclusi);
                // Contributions of 900 less a share of 200, exclusions of 50 and a decontribution
                // of 100 leave 550; a rate of 35 then gives 192.50. A negative base is set to zero
                // so that one month cannot reduce the relief of the others.
                Dec base = c.contributi - quota - esclusi - c.decontribuzione;
                if (base.segno() < 0) base = Dec{};
                Dec sgravioMese = percentuale(base, aliquota);
                // With a maximum of 1000 and 900 already granted, a month of 192.50 is cut to 100.
                // The same worker's remaining months then get zero. Reaching the maximum exactly
                // does not set the flag; the next positive amount does.
                if (massimo.segno() > 0 && complessivo + sgravioMese > massimo) {
                    sgravioMese = massimo - complessivo;
                    if (sgravioMese.segno() < 0) sgravioMese = Dec{};
                    limitato = true;
                }
                complessivo += sgravioMese;
                delLavoratore += sgravioMese;
            }
            if (!delLavoratore.zero()) {
                // Stays alive to the end of this block, so that both the posting and the creation
                // of the declaration records run while it exists.
                const LavoratoreInParametri campi(parametri, dipendente);
                VoceDM10 voce;
                sbInizializzaVoceDM10(&voce, parametri, denuncia);
                std::memcpy(voce.Codice, codiceSgravio, 4);
                delLavoratore.salva(voce.Importo, LD);
                fnPostaVoceDM10(&voce);
                std::vector<char> supplementari(LUNGHEZZA_RECORD, '\0');
                // A null company record turns this step off. The item has been posted by then, so
                // it stands even if the supplementary record cannot be read.
                if (azienda != nullptr &&
                    lf::fnLAVAccessoAnagraficaSupplementareDipendentiW32(
                        supplementari.data(), anno, numero, lf::MODO_LEGGI, 0) == 0)
                    sbCreaDenunciaDaUltimaBusta(parametri, azienda, dipendente,
                                                supplementari.data(), tipoMessaggio,
                                                CAUSALE_DENUNCIA);
            }
            // The position's maximum is reached: the later workers get nothing.
            return !limitato;
        });
    // Stored before the error test, so a caller that passes a buffer finds a valid decimal in it
    // even when -1 is returned.
    if (totale != nullptr) complessivo.salva(totale, LD);
    if (esito < 0) return -1;

    if (limitato)
        messaggioPosizione(
            codiceAzienda,
            "Per la posizione con matricola %10.10s, l'importo dello  sgravio del 35%% sulla "
            "contribuzione a carico del datore di lavoro per i lavoratori interessati da contratti "
            "di solidarieta' (%4.4s) supera la \"Misura massima\" indicata all'interno della "
            "tabella  sgravi.\nVerificare se necessario  modificare manualmente l'importo dello "
            "sgravio prima di procedere all'invio telematico della denuncia.",
            posizione, codiceSgravio);
    if (senzaDate)
        messaggioPosizione(
            codiceAzienda,
            "Per la posizione con matricola %10.10s, non e' stato possibile determinare l'importo "
            "dello sgravio del 35%% sulla contribuzione a carico del datore di lavoro per i "
            "lavoratori interessati da contratti di solidarieta' (%4.4s) per la mancanza, "
            "all'interno della tabella sgravi utilizzata, delle date di inizio e fine "
            "applicazione sgravio.\nInserire le suddette date, che corrispondono al periodo "
            "autorizzato e rieseguire il calcolo dell'Uniemens.",
            posizione, codiceSgravio);
    return 0;
}

void sbSgravioSolidarietaDenuncia(char* parametri, const char* azienda, const char* denuncia,
                                  int mascheraModuli, char* totale) {
    const int anno = annoParametri(parametri), mese = meseParametri(parametri);
    // Year and month in one number, 202205 for May 2022, to match the table below.
    const int periodo = anno * 100 + mese;
    Dec somma;
    // Handled outside the table, and its amount does not enter somma: totale is zero in that
    // month.
    if (periodo == 201502) sbSgravioContrattiSolidarieta2014(parametri, denuncia, 2014);

    // The months of each relief: code, year of the employee masters, whether the company record
    // goes with it and its total is spread, and the month whose declaration of the code makes a
    // second month unnecessary.
    struct Passo {
        int periodo;
        const char* codice;
        int annoDipendenti;
        bool conAzienda;
        bool conTotale;
        int periodoGiaDichiarato;
    };
    static constexpr Passo passi[] = {
        {201811, "L942", 2017, false, false, 0},    {202001, "L943", 2018, true, false, 0},
        {202106, "L982", 2020, true, false, 0},     {202205, "L983", 2021, true, true, 0},
        {202206, "L983", 2021, true, true, 202205}, {202212, "L983", 2021, true, true, 0},
        {202301, "L983", 2021, true, true, 202212}, {202305, "L990", 2021, true, true, 0},
        {202306, "L990", 2021, true, true, 202305},
    };
    // No period occurs twice in the table, so at most one row runs. In June 2022 the row names
    // 202205, split into 2022 and 5 for the check; zero in that column means that no check is
    // made.
    for (const Passo& p : passi) {
        if (p.periodo != periodo) continue;
        if (p.periodoGiaDichiarato != 0 &&
            giaDichiarato(parametri, denuncia, p.codice, p.periodoGiaDichiarato / 100,
                          p.periodoGiaDichiarato % 100))
            continue;
        char parziale[LD];
        // Rows without a total pass null and leave this zero untouched, so the addition below
        // needs no case of its own.
        Dec{}.salva(parziale, LD);
        fnCalcolaSgravioContrattiSolidarieta(parametri, p.conAzienda ? azienda : nullptr, denuncia,
                                             p.annoDipendenti, p.codice, mascheraModuli,
                                             p.conTotale ? parziale : nullptr);
        somma += Dec::carica(parziale, LD);
    }
    if (totale != nullptr) somma.salva(totale, LD);
}

}  // namespace kal::filing
