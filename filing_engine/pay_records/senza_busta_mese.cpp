/*
 * Declares one employee for the month from his payslips and writes his tele_r, mtele and tele_p
 * records. The month's payslips are scanned first. They fill the tele_p image and may fix the
 * reference payslip, which later steps use as the source of his data; without one it is searched
 * for. Dated catch-up steps follow, then the worker's data, his events and a final phase that
 * writes the records. The steps report to each other through a bit mask of content found, and the
 * section flags they raise live outside the object, so the order of the calls matters. A mask
 * still empty at the end means that no final records are written.
 */
#include "filing_engine/pay_records/senza_busta_mese.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/classificazioni.hpp"
#include "filing_engine/archives/indicatori_sezioni.hpp"
#include "filing_engine/archives/letture_paghe.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/periodo.hpp"
#include "filing_engine/archives/posizioni_inps.hpp"
#include "filing_engine/archives/report.hpp"
#include "filing_engine/archives/ricerche_record.hpp"
#include "filing_engine/archives/settimane_tele_r.hpp"
#include "filing_engine/calendar/calendario_giornaliero.hpp"
#include "filing_engine/calendar/record_mtele_precedente.hpp"
#include "filing_engine/cig/quadratura_eventi_tele_r.hpp"
#include "filing_engine/employees/aspi_fine_rapporto.hpp"
#include "filing_engine/employees/avviso_apprendista.hpp"
#include "filing_engine/employees/buste_rapporto.hpp"
#include "filing_engine/employees/codice_retribuzione.hpp"
#include "filing_engine/employees/dati_anagrafici_mese.hpp"
#include "filing_engine/employees/esoneri_gruppi.hpp"
#include "filing_engine/employees/esoneri_tipi.hpp"
#include "filing_engine/employees/eventi_senza_busta.hpp"
#include "filing_engine/employees/flag_tipo_dipendente.hpp"
#include "filing_engine/employees/importi_spettacolo_tele_p.hpp"
#include "filing_engine/employees/lavoratore_dma_riduzione.hpp"
#include "filing_engine/employees/periodo_recupero_2021.hpp"
#include "filing_engine/employees/record_tele_r.hpp"
#include "filing_engine/employees/recupero_acas.hpp"
#include "filing_engine/employees/riduzione_ivs_rinviata.hpp"
#include "filing_engine/employees/riduzione_ivs_tfr.hpp"
#include "filing_engine/employees/scansioni_retribuzione_media.hpp"
#include "filing_engine/employees/sezioni_l_2011.hpp"
#include "filing_engine/employees/sgravio_l602.hpp"
#include "filing_engine/employees/sport_spettacolo_tipo_paga.hpp"
#include "filing_engine/employees/totale_acas_mese.hpp"
#include "filing_engine/employees/variazioni_mesi_precedenti.hpp"
#include "filing_engine/employees/voce_m038.hpp"
#include "filing_engine/exemptions/esoneri_senza_busta.hpp"
#include "filing_engine/pay_records/dati_retributivi.hpp"
#include "filing_engine/pay_records/mappatura_causali_busta.hpp"
#include "filing_engine/pay_records/record_tele_p.hpp"
#include "filing_engine/pay_records/voce_disint.hpp"
#include "filing_engine/pay_records/voci_cessazione_tele_p.hpp"
#include "filing_engine/posting/apprendisti_m20x.hpp"
#include "filing_engine/posting/assunzione_stesso_codice_2019.hpp"
#include "filing_engine/posting/codici_rapporto.hpp"
#include "filing_engine/posting/codici_una_tantum.hpp"
#include "filing_engine/posting/ente_inps_settore.hpp"
#include "filing_engine/posting/mappatura_busta.hpp"
#include "filing_engine/posting/massimali_spettacolo.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "filing_engine/posting/ricerca_record_mese.hpp"
#include "filing_engine/posting/ricerche_buste.hpp"
#include "filing_engine/posting/sezioni_lavoratore.hpp"
#include "filing_engine/posting/verifiche_lavoratore.hpp"
#include "filing_engine/posting/voce_l603.hpp"
#include "filing_engine/posting/voci_busta.hpp"
#include "filing_engine/posting/voci_l810.hpp"
#include "filing_engine/posting/voci_m7xx_arretrati.hpp"
#include "filing_engine/posting/voci_m7xx_busta.hpp"
#include "filing_engine/reliefs/decontribuzione_sud_ricalcolo.hpp"
#include "filing_engine/reliefs/sgravi_solidarieta.hpp"
#include "filing_engine/run/parametri_mensilizzazione.hpp"
#include "filing_engine/tfr_funds/recuperi_tfr.hpp"
#include "filing_engine/tfr_funds/scansioni_pf30_tfr.hpp"
#include "filing_engine/tfr_funds/tesoreria_cf03.hpp"
#include "filing_engine/tfr_funds/tesoreria_tfr_voci.hpp"
#include "filing_engine/tfr_funds/tfr_fondo.hpp"
#include "filing_engine/tfr_funds/voce_cf03.hpp"
#include "filing_engine/tfr_funds/voci_mesi_fondo.hpp"
#include "filing_engine/tfr_funds/voci_rectfrso.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/tele_p.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"
#include "platform/labor/svc5.hpp"

namespace kal::filing {

namespace {

using core::Dec;

namespace bu = pds::buste;
namespace ca = pds::causa;
namespace cb = pds::cbuste;
namespace dp = pds::dip;
namespace dt = pds::ditte;
namespace ab = pds::abuste;
namespace mt = pds::mtele;
namespace tp = pds::tele_p;
namespace lf = labor::files;

// Length of the payslip, mtele and tele_p images held here, and the size buffer() gives by
// default.
constexpr int LUNGHEZZA_RECORD = 2048;
// Layout numbers handed to the blanking routine: 6 prepares the tele_p image, 5 the tele_r image.
// Swapping them would lay out one record with the fields of the other.
constexpr int LAYOUT_TELE_P = 6;
constexpr int LAYOUT_TELE_R = 5;
// Stored length in bytes of a decimal. The char arrays that pass amounts to and from the other
// modules have this size, and Dec::salva and Dec::carica are called with it.
constexpr int LUNGHEZZA_DECIMALE = 7;
// The worker's tele_r work record, large enough for every reader of the record.
constexpr int LUNGHEZZA_LAVORO_TELE_R = 4096;
// Section flag of a rewritten worker record.
constexpr int INDICATORE_TELE_R_RISCRITTO = 43;

// Termination payslip: '4' in its notice-pay switch disables its notice pay.
constexpr char PREAVVISO_ESCLUSO = '4';
// Section flags: the previous-month set was created; the worker has a previous-month pay record.
constexpr int INDICATORE_MESE_PRECEDENTE_CREATO = 61;
constexpr int INDICATORE_RECORD_RP = 62;
// Section flag of the entertainment worker's day records.
constexpr int INDICATORE_SPETTACOLO = 76;

// First year in which the weeks of sports and entertainment workers are cleared at the end of the
// run.
constexpr int ANNO_DAL_QUALE_SPORT_SPETTACOLO = 2015;
// The recalculation of marked months is tried in the runs of this year and of the next one.
constexpr int ANNO_RICALCOLO_2011 = 2011;
// Up to this year the PM and MF categories get the average daily pay in tele_p; from the next year
// on they get the entertainment amounts.
constexpr int ULTIMO_ANNO_RETRIBUZIONE_MEDIA = 2014;

using Buffer = std::vector<char>;
// Returns a zero-filled image, so a field that no reader fills is read as binary zeros and not as
// leftover bytes.
Buffer buffer(int lunghezza = LUNGHEZZA_RECORD) {
    return Buffer(static_cast<std::size_t>(lunghezza), 0);
}

// Compares the class of a pay item over its full six bytes. The name is padded with blanks, so
// "PREAV" is compared as "PREAV " and does not match a class that has a sixth letter; a name
// longer than six characters would be cut.
bool classe(const char* causa, std::string_view nome) {
    char cercata[6];
    std::fill(std::begin(cercata), std::end(cercata), ' ');
    std::memcpy(cercata, nome.data(), std::min(nome.size(), sizeof cercata));
    return std::memcmp(pds::posto(causa, ca::CA_CLASSE), cercata, sizeof cercata) == 0;
}

// Holds the state of one employee's run. The flags, amounts and images build up from step to step
// and are not reset, so an object serves for a single call of elabora. The pointers are borrowed
// from the caller and must outlive the object; the images in the buffers are its own.
class DipendenteSenzaBusta {
  public:
    // Year, month and company are copied out of the run parameters here. The steps use these
    // copies, so a later change of the period in the parameters would not reach them.
    DipendenteSenzaBusta(char* parametri, const char* recordAzienda, int mteleHandle,
                         const char* dipendente, const char* datiSupplementari, int* contatore,
                         int moduli)
        : parametri_(parametri),
          azienda_(recordAzienda),
          mteleHandle_(mteleHandle),
          dipendente_(dipendente),
          supplementari_(datiSupplementari),
          contatore_(contatore),
          moduli_(moduli),
          anno_(annoParametri(parametri)),
          mese_(meseParametri(parametri)),
          codiceAzienda_(aziendaParametri(parametri)) {}

    // Runs the whole employee and returns one of the SENZA_BUSTA codes: FATTO when he is declared
    // or has nothing to declare, TRALASCIATO when he is passed over, ERRORE when a record or
    // archive fails.
    int elabora();

  private:
    // The reference payslip of the declaration year when not known yet: 1 known, 0 none, -1
    // when the payslips cannot be opened (shown).
    int cercaRiferimento();
    int leggiDatiRiferimento();
    void avvisoBustaIlleggibile(const char* busta, const char* dati, int errore) const;
    bool preambolo();

    int passoBuste();
    int bustaCessazione(char* busta);
    int bustaBase(const char* busta);
    void voceCessazione(const char* busta, int indice);
    void tfrNumerica();
    int passiDatati();
    void rinnovi2019();
    int ricalcoloMassimali2022();
    void arretratiSgravi2021();
    bool qualificaRiferimento(char* qualifica) const;
    bool codiceNR00(char* teleR);
    void arretratiEsoneri();
    void riscriviTeleR();
    int passoTeleP2011();
    void contributoAspiCessazione();
    void passoConTeleR();
    bool leggiTeleR(char* teleR) const;
    int faseFinale();
    void azzeraSettimaneSportSpettacolo();
    void impostaCodiciParametri(int codice1, int codice2, int posizione);

    // Not const, since impostaCodiciParametri writes the codes of the current payslip into its
    // work fields, where the called steps can find them.
    char* parametri_;
    const char* azienda_;
    int mteleHandle_;
    const char* dipendente_;
    const char* supplementari_;
    // The caller's running count, raised in faseFinale once the mtele record has been written.
    int* contatore_;
    int moduli_;
    int anno_, mese_, codiceAzienda_;

    // Amounts of the termination payslip, kept from passoBuste until faseFinale. A later
    // termination payslip with a non-zero BU_IMPORTO_CESSAZIONE replaces them; they are not
    // summed. While a1_ is not positive, faseFinale builds no pay data from them.
    Dec a1_, a2_, a3_, a4_, a5_, a6_;
    // Mask of the CONTENUTO bits: what has been found to declare so far. It decides which section
    // flags faseFinale raises, whether a reference payslip is still searched for, and whether
    // records are written at the end. Some called functions receive its address and can add bits
    // themselves.
    int contenuto_ = 0;
    // A 'C' or 'L' payslip was worked; elabora then leaves out the PF30 of the TFR accrual.
    bool cessazioneVista_ = false;
    // An 'L' payslip was worked; this opens the January case of tfrNumerica.
    bool bustaLVista_ = false;
    // True once riferimento_ holds a real payslip. Test it before using that image: until then the
    // image can be blank.
    bool riferimentoNoto_ = false;
    // The exemption arrears wrote event groups into the worker's tele_r record of the month.
    bool esoneriPostati_ = false;
    // The reference payslip. It is set by bustaBase from a payslip of the month or by one of the
    // searches, and the mtele record is prepared from it.
    Buffer riferimento_ = buffer();
    // The tele_p image filled across the steps. It starts as a blank layout in elabora and is
    // written for good at the very end, though some steps store or read it on the way.
    Buffer teleP_ = buffer();
    // The worker's "DC" record, prepared anew by several steps. Its contents are the key to his
    // tele_r and tele_p records, so it must be prepared before those are accessed.
    Buffer mtele_ = buffer();
    // Companion data of the reference payslip, loaded by leggiDatiRiferimento. They are blank
    // before its first call in elabora, which is why the earlier steps read what they need into
    // local buffers.
    Buffer altri_ = buffer(), causali_ = buffer(), nuovoConguaglio_ = buffer();
    Buffer sbuste_ = buffer(lf::LUNGHEZZA_RECORD_SBUSTE);
};

// Puts the two codes and the INPS position of the current payslip, or of the employee, into the
// parameters' work fields. They are stored as 16-bit integers, so a value must lie between -32768
// and 32767. A later call overwrites the former values.
void DipendenteSenzaBusta::impostaCodiciParametri(int codice1, int codice2, int posizione) {
    pds::setIntero(parametri_, pds::parametri::PAR_LAVORO_1, static_cast<int16_t>(codice1));
    pds::setIntero(parametri_, pds::parametri::PAR_LAVORO_2, static_cast<int16_t>(codice2));
    pds::setIntero(parametri_, pds::parametri::PAR_LAVORO_3, static_cast<int16_t>(posizione));
}

// A payslip once known is kept, and later calls return 1 at once. A result of 0 or -1 is not
// remembered, so the next caller searches again. That is how a failure ignored by one step is
// still seen by another.
int DipendenteSenzaBusta::cercaRiferimento() {
    if (riferimentoNoto_) return 1;
    const int esito =
        fnCercaUltimaBustaRapportoCorrente(parametri_, dipendente_, anno_, riferimento_.data());
    if (esito == 1) riferimentoNoto_ = true;
    return esito;
}

// A payslip whose companion records cannot be read is reported: the employee is not declared
// as if he had no payslip.
void DipendenteSenzaBusta::avvisoBustaIlleggibile(const char* busta, const char* dati,
                                                  int errore) const {
    // The number is padded with zeros to four digits and the names are right-aligned and cut at 25
    // characters, so employee 37 is printed as 0037 and the columns of the report stay in line.
    fnScriviRigaReport(
        codiceAzienda_,
        fmt::format("Per il dip. {:04d} {:>25.25} {:>25.25}",
                    pds::intero(dipendente_, dp::DIP_NUMERO),
                    pds::testo(dipendente_, dp::DIP_COGNOME), pds::testo(dipendente_, dp::DIP_NOME))
            .c_str(),
        1);
    // This second line names the payslip by kind and number, then month and year, with the error
    // number and the data that could not be read. For example, a kind 'C' payslip with number 1 is
    // printed as C1.
    fnScriviRigaReport(
        codiceAzienda_,
        fmt::format("la busta {}{:<2d} del mese {:2d}/{:4d} non e' stata elaborata: errore <{}> "
                    "in lettura {}.",
                    pds::lettera(busta, bu::BU_GENERE), pds::intero(busta, bu::BU_NUMERO),
                    pds::intero(busta, bu::BU_MESE), pds::intero(busta, bu::BU_ANNO), errore, dati)
            .c_str(),
        0);
}

// The reference payslip's other data, pay items, new adjustment data and S data: 0 read, else
// reported and -1.
int DipendenteSenzaBusta::leggiDatiRiferimento() {
    const char* r = riferimento_.data();
    struct Lettura {
        int errore;
        const char* dati;
    };
    // The four reads run while this table is built, before the first check. A failure therefore
    // does not stop the later reads, but only the first one in this order is reported.
    const Lettura letture[] = {
        {lf::fnLAVAccessoAltriDatiBustaW32(r, altri_.data(), lf::MODO_LEGGI, 0),
         "degli altri dati"},
        {lf::fnLAVLeggiRecordCausaleW32(r, causali_.data(), lf::MODO_LEGGI, 0), "delle voci"},
        {lf::fnLAVAccessoDatiNuovoConguaglioW32(r, nuovoConguaglio_.data(), lf::MODO_LEGGI, 0),
         "dei dati del nuovo conguaglio"},
        {lf::fnLAVAccessoDatiArchivioSBusteW32(r, sbuste_.data(), lf::MODO_LEGGI_ESTESO, 0),
         "dei dati S"},
    };
    for (const Lettura& l : letture) {
        if (l.errore != 0) {
            avvisoBustaIlleggibile(r, l.dati, l.errore);
            return -1;
        }
    }
    return 0;
}

// The common start of a dated step: the reference payslip known and a new mtele record ready.
bool DipendenteSenzaBusta::preambolo() {
    // Content without a known reference payslip ends the step here, without a new search. Callers
    // test the date first and call this last in their conditions, so that no search is made and no
    // mtele record is prepared in months that do not concern them.
    if (!riferimentoNoto_ && (contenuto_ != 0 || cercaRiferimento() != 1)) return false;
    return fnPreparaRecordMteleDC(parametri_, mtele_.data(), dipendente_, riferimento_.data()) == 0;
}

// Posts one item of a termination payslip by the class of its pay item, into the tele_p image in
// memory. Classes other than the four tested below are left alone.
void DipendenteSenzaBusta::voceCessazione(const char* busta, int indice) {
    const int codice = pds::intero(busta, bu::BU_VOCE_CODICE_CIL, indice);
    Buffer causa = buffer();
    // An empty slot has code 0. It is passed over like a code whose pay item cannot be read, and
    // the caller goes on with the next slot.
    if (codice == 0 || fnLeggiCausa(codice, causa.data()) != 1) return;
    const Dec importo = pds::dec(busta, bu::BU_VOCE_IMPORTO, indice);
    if (classe(causa.data(), "PREAV")) {
        // The switch belongs to the payslip as a whole, so it excludes the notice pay of all its
        // slots, while the other classes are still posted.
        if (*pds::posto(busta, bu::BU_PREAVVISO_ESCLUSO_CIL) == PREAVVISO_ESCLUSO) return;
        // A slot marked 'B' is not notice pay to be posted here. The groups also need the
        // reference payslip, so it is searched for when nothing has been found yet; without one
        // the item is dropped and its content bit stays off.
        if (*pds::posto(busta, bu::BU_CARATTERE_VOCE_CIL, indice) != 'B' &&
            (riferimentoNoto_ || (contenuto_ == 0 && cercaRiferimento() == 1))) {
            sbGruppoEventoDaRecord(teleP_.data(), parametri_, azienda_, dipendente_, busta,
                                   riferimento_.data(), 0, 0, importo);
            contenuto_ |= CONTENUTO_PREAVVISO;
        }
    } else if (classe(causa.data(), "POSPEN")) {
        // This class, like the two after it, writes its amount to tele_p first. The content bit
        // follows only with a known reference payslip, because without one elabora ends before the
        // final phase.
        sbImportoPOSPEN(teleP_.data(), parametri_, dipendente_, busta, indice, nullptr);
        if (riferimentoNoto_) contenuto_ |= CONTENUTO_POSPEN;
    } else if (classe(causa.data(), "INDISP")) {
        sbEventoINDISP(teleP_.data(), parametri_, dipendente_, busta, indice, nullptr);
        if (riferimentoNoto_) contenuto_ |= CONTENUTO_INDISP;
    } else if (classe(causa.data(), "DISINT")) {
        sbVoceDISINT(teleP_.data(), dipendente_, azienda_, parametri_, busta, indice, nullptr);
        if (riferimentoNoto_) contenuto_ |= CONTENUTO_DISINT;
    }
}

// Works a 'C' or 'L' payslip: keeps its amounts, has its items mapped for the worker, then posts
// its single slots. It may be called more than once in a month, and what goes into tele_p builds
// up over the calls.
int DipendenteSenzaBusta::bustaCessazione(char* busta) {
    Buffer causali = buffer();
    const int errore = lf::fnLAVLeggiRecordCausaleW32(busta, causali.data(), lf::MODO_LEGGI, 0);
    // Unreadable items end the employee's run through passoBuste, with a message; going on would
    // declare him without this payslip.
    if (errore != 0) {
        avvisoBustaIlleggibile(busta, "delle voci", errore);
        return SENZA_BUSTA_TRALASCIATO;
    }
    // A payslip stopped by this check leaves no trace: it returns before the codes, the flags and
    // the amounts are touched, and the scan goes on with the next one.
    if (fnVerificaCampiBustaOpzioneN(dipendente_, causali.data()) == 1) return SENZA_BUSTA_FATTO;
    impostaCodiciParametri(pds::intero(busta, bu::BU_CENTRO_COSTO_CIL),
                           pds::intero(busta, bu::BU_CANTIERE_CIL),
                           pds::intero(busta, bu::BU_NUMERO_POSIZIONE));
    cessazioneVista_ = true;
    if (pds::lettera(busta, bu::BU_GENERE) == 'L') bustaLVista_ = true;
    // Only a payslip with a termination amount replaces the kept values. A further 'C' payslip
    // with amount zero therefore does not wipe those of the first.
    if (!pds::dec(busta, bu::BU_IMPORTO_CESSAZIONE).zero()) {
        a1_ = pds::dec(busta, bu::BU_IMPORTO_CESSAZIONE);
        // The value passed on later is the difference of the two fields: with 1,000.00 and 150.00
        // it is 850.00.
        a2_ = pds::dec(busta, bu::BU_IMPORTO_451_CIL) - pds::dec(busta, bu::BU_IMPORTO_CIL_1);
        a3_ = pds::dec(busta, bu::BU_IMPORTO_L);
        a4_ = pds::dec(busta, bu::BU_RIDUZIONE_TFR);
        a5_ = pds::dec(busta, bu::BU_IMPORTO_ELAM_CIL);
        // Loaded only for employees marked 'S'. For the others it keeps its initial value and is
        // passed on as such.
        if (pds::lettera(dipendente_, dp::DIP_MASSIMALE_L335) == 'S')
            a6_ = pds::dec(busta, bu::BU_IMPONIBILE_998_CIL);
        // If this search fails with -1, the mask stays as it was, at 0. The next statement then
        // searches again and turns the failure into an error.
        if (contenuto_ != 0 || cercaRiferimento() == 1) contenuto_ |= CONTENUTO_CESSAZIONE;
    }
    // With content already found no new search is made, and the answer is just whether the
    // reference payslip is known. With 0 the mapping below is skipped, but the item slots are
    // still looked at.
    const int ricerca = contenuto_ == 0 ? cercaRiferimento() : (riferimentoNoto_ ? 1 : 0);
    if (ricerca < 0) return SENZA_BUSTA_ERRORE;
    if (ricerca == 1) {
        if (fnPreparaRecordMteleDC(parametri_, mtele_.data(), dipendente_, riferimento_.data()) !=
            0)
            return SENZA_BUSTA_ERRORE;
        // Either amount is enough to have the whole payslip mapped. With both at zero only the TFR
        // recoveries in the other branch are tried.
        if (!pds::dec(busta, bu::BU_IMPORTO_CESSAZIONE).zero() ||
            !pds::dec(busta, bu::BU_BASE_SGRAVIO_CIL).zero()) {
            contenuto_ |= CONTENUTO_IMPORTI_CESSAZIONE;
            // The mapping below receives the worker's key but not the tele_p image. The image is
            // stored first, so that what has been collected so far is in the archive when the
            // mapping works there.
            if (fnAccessoRecordTeleP(codiceAzienda_, mtele_.data(), teleP_.data(), mtele_[1],
                                     ACCESSO_SCRIVI) != 0)
                return SENZA_BUSTA_ERRORE;
            Buffer altri = buffer(), nuovoConguaglio = buffer();
            lf::fnLAVAccessoAltriDatiBustaW32(busta, altri.data(), lf::MODO_LEGGI, 0);
            lf::fnLAVAccessoDatiNuovoConguaglioW32(busta, nuovoConguaglio.data(), lf::MODO_LEGGI,
                                                   0);
            // Counts the items of this one payslip for the mapping; it is not added to the
            // caller's count of workers.
            int contatoreVoci = 0;
            sbMappaCausaliBusta(parametri_, azienda_, dipendente_, supplementari_, busta,
                                altri.data(), nuovoConguaglio.data(), causali.data(), 0,
                                mtele_.data(), &contatoreVoci, moduli_);
            // Reads the record back, since the image in memory is older than the stored one after
            // the mapping. Without this the final write would put the old image over what the
            // mapping had stored.
            if (fnAccessoRecordTeleP(codiceAzienda_, mtele_.data(), teleP_.data(), mtele_[1],
                                     ACCESSO_LEGGI) != 0)
                return SENZA_BUSTA_ERRORE;
        } else {
            // A termination payslip without amounts: its TFR recoveries only.
            sbRecuperiTfrBustaConguaglio(parametri_, azienda_, dipendente_, supplementari_, busta,
                                         riferimento_.data(), mtele_.data(), &contenuto_);
        }
    }
    // The slots come after the record has been read back. Posted earlier, their amounts would
    // exist only in memory and would be lost in that read.
    for (int i = 0; i < NUMERO_VOCI_CESSAZIONE; ++i)
        voceCessazione(busta, i);
    // A return of 0 counts as posted here, unlike the many steps that signal a posting with 1 or
    // more.
    if (fnPostaFondoTesoreriaBusta(parametri_, nullptr, busta, teleP_.data()) == 0 &&
        riferimentoNoto_)
        contenuto_ |= CONTENUTO_TELE_P;
    return SENZA_BUSTA_FATTO;
}

// Works an 'A' or 'B' payslip. It can make the payslip the reference one for two separate reasons:
// a contribution base that is not zero, or notice pay.
int DipendenteSenzaBusta::bustaBase(const char* busta) {
    // The codes are set before the payslip is read and checked, so they stay in place even when it
    // is then passed over. Elabora replaces them with the employee's own only when nothing has
    // been found to declare.
    impostaCodiciParametri(pds::intero(busta, bu::BU_CENTRO_COSTO),
                           pds::intero(busta, bu::BU_SOTTOCENTRO_COSTO),
                           pds::intero(busta, bu::BU_POSIZIONE_INPS));
    Buffer causali = buffer();
    const int errore = lf::fnLAVLeggiRecordCausaleW32(busta, causali.data(), lf::MODO_LEGGI, 0);
    if (errore != 0) {
        avvisoBustaIlleggibile(busta, "delle voci", errore);
        return SENZA_BUSTA_TRALASCIATO;
    }
    if (fnVerificaCampiBustaOpzioneN(dipendente_, causali.data()) == 1) return SENZA_BUSTA_FATTO;
    // The copy replaces a reference payslip found earlier, so of several such payslips in the
    // month the last one read counts. The content bit is the one of the termination amounts, but
    // a1_ is not touched here; see the test on both in faseFinale.
    if (!pds::dec(busta, bu::BU_IMPONIBILE_CONTRIBUTI).zero()) {
        std::memcpy(riferimento_.data(), busta, LUNGHEZZA_RECORD);
        riferimentoNoto_ = true;
        contenuto_ |= CONTENUTO_CESSAZIONE;
    }
    // A termination reason beginning with '4' ends the work on this payslip before its notice pay.
    // The reference payslip set just above remains.
    if (pds::lettera(busta, bu::BU_MOTIVO_CESSAZIONE) == PREAVVISO_ESCLUSO)
        return SENZA_BUSTA_FATTO;
    char importo[LUNGHEZZA_DECIMALE] = {};
    lf::fnLAVLeggiImportoCausaleW32(causali.data(), importo, "PREAV ", 0);
    // The amount is that of the class as a whole; a payslip without notice pay gives zero and is
    // finished here.
    const Dec preavviso = Dec::carica(importo, LUNGHEZZA_DECIMALE);
    if (preavviso.zero()) return SENZA_BUSTA_FATTO;
    Buffer altri = buffer(), sbuste = buffer(lf::LUNGHEZZA_RECORD_SBUSTE);
    lf::fnLAVAccessoAltriDatiBustaW32(busta, altri.data(), lf::MODO_LEGGI, 0);
    lf::fnLAVAccessoDatiArchivioSBusteW32(busta, sbuste.data(), lf::MODO_LEGGI_ESTESO, 0);
    // The notice period's dates are those of the payslip's first notice-pay item.
    const int voce = fnCercaVoceClasse(causali.data(), "PREAV");
    // Both dates stay 0 when no item of the class is found, and the groups are then filled without
    // dates from this side.
    const int32_t inizio = voce >= 0 ? pds::data(causali.data(), cb::CB_DATA_INIZIO, voce) : 0;
    const int32_t fine = voce >= 0 ? pds::data(causali.data(), cb::CB_DATA_FINE, voce) : 0;
    sbGruppoEventoPreavviso(teleP_.data(), parametri_, azienda_, dipendente_, busta, altri.data(),
                            sbuste.data(), inizio, fine, preavviso);
    // Notice pay alone also makes this the reference payslip, even with a contribution base of
    // zero. The mtele record is later prepared from it.
    std::memcpy(riferimento_.data(), busta, LUNGHEZZA_RECORD);
    riferimentoNoto_ = true;
    contenuto_ |= CONTENUTO_PREAVVISO;
    return SENZA_BUSTA_FATTO;
}

// Scans the employee's payslips of the month in key order and sends each accepted one to the
// method for its kind. An archive that cannot be opened is shown and is an error, not a month
// without payslips.
int DipendenteSenzaBusta::passoBuste() {
    isam::ArchivioAperto buste("buste", 'r', 'm');
    if (!buste) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", buste.errore(), "buste");
        return SENZA_BUSTA_ERRORE;
    }
    const int numero = pds::intero(dipendente_, dp::DIP_NUMERO);
    Buffer b = buffer(buste.lunghezzaRecord());
    // The scan starts at kind 'A', number 0, the lowest key wanted for this employee and month.
    impostaChiaveBusta(b.data(), anno_, numero, mese_, 'A', 0);
    for (int rc = buste.leggiDaChiave(b); rc == 0; rc = buste.leggiSuccessivo(b)) {
        char* p = b.data();
        // The records are read in sequence, so the first one of another type, year, employee or
        // month ends the scan.
        if (pds::lettera(p, bu::BU_TIPO) != 'B' || pds::intero(p, bu::BU_ANNO) != anno_ ||
            pds::intero(p, bu::BU_DIPENDENTE) != numero || pds::intero(p, bu::BU_MESE) != mese_)
            break;
        // Payslips without an INPS position, or of a position other than the run's, are passed
        // over with the scan going on: a payslip of the right position may still follow.
        if (fnHaPosizioneINPSBusta(p) == 0 || fnIsPosizioneINPSBustaDiversa(parametri_, p) != 0)
            continue;
        const char genere = pds::lettera(p, bu::BU_GENERE);
        int esito = SENZA_BUSTA_FATTO;
        if (genere == 'C' || genere == 'L')
            esito = bustaCessazione(p);
        else if (genere == 'A' || genere == 'B')
            esito = bustaBase(p);
        // The first payslip that is not finished normally ends the scan, and its code becomes the
        // outcome for the employee. The payslips behind it are not read.
        if (esito != SENZA_BUSTA_FATTO) return esito;
    }
    return SENZA_BUSTA_FATTO;
}

// The TFR of last year's numeric card: in February, and in January after an 'L' payslip; not
// again when the worker's tele_p records of the year's months already hold it.
void DipendenteSenzaBusta::tfrNumerica() {
    // In January the card is taken only if an 'L' payslip was seen, so passoBuste must have run
    // before.
    if (!(mese_ == 2 || (mese_ == 1 && bustaLVista_))) return;
    Buffer scheda = buffer();
    // The numeric card is filed under the year before the employee record's year and is read with
    // the same field layout as the employee record. No card means nothing to add.
    if (lf::fnLAVAccessoNumericaDipendentiW32(
            scheda.data(), pds::intero(dipendente_, dp::DIP_ANNO) - 1,
            pds::intero(dipendente_, dp::DIP_NUMERO), lf::MODO_LEGGI, 1) != 0)
        return;
    // The search for an amount already declared is made only when the reference payslip's
    // termination falls in the year being declared. In the other cases the card is added without
    // looking.
    if (riferimentoNoto_ &&
        core::dataDaNumero(pds::data(riferimento_.data(), bu::BU_DATA_CESSAZIONE)).anno == anno_) {
        Buffer dc = buffer(), teleP = buffer();
        for (int mese = 1; mese <= mese_; ++mese) {
            // A worker can have several "DC" records in a month. They are numbered from 1 and read
            // until one is missing; a single tele_p record with this amount ends the method.
            for (int n = 1; fnCercaRecordMteleDC(codiceAzienda_, anno_, mese, nullptr,
                                                 pds::posto(dipendente_, dp::DIP_CODICE_LAVORATORE),
                                                 n, dc.data()) == 1;
                 ++n) {
                if (fnAccessoRecordTeleP(codiceAzienda_, dc.data(), teleP.data(), dc[1],
                                         ACCESSO_LEGGI) == 0 &&
                    !pds::dec(teleP.data(), tp::TP_TFR_CARTA).zero())
                    return;
            }
        }
    }
    // The card's amount is added to what the payslips may already have put into the field. The
    // field is set even when the sum is zero, but only another value counts as content.
    const Dec totale =
        pds::dec(teleP_.data(), tp::TP_TFR_CARTA) + pds::dec(scheda.data(), dp::DIP_TFR_NUMERICA);
    pds::setDec(teleP_.data(), tp::TP_TFR_CARTA, totale);
    if (!totale.zero()) contenuto_ |= CONTENUTO_TELE_P;
}

// Runs the catch-up steps tied to certain months, in a fixed order. Steps that find nothing or
// cannot read their data are simply left out; only the correction of the ceilings of 2022 can turn
// the outcome into an error. Several steps can apply in one month, and each prepares the mtele
// record again.
int DipendenteSenzaBusta::passiDatati() {
    // January 2013: the PF30 of November 2012 of a worker who left in December 2012 is
    // recovered under "CF30".
    if (anno_ == 2013 && mese_ == 1) {
        Buffer dicembre = buffer();
        char totale[LUNGHEZZA_DECIMALE];
        Dec::daIntero(0).salva(totale, LUNGHEZZA_DECIMALE);
        const int numero = pds::intero(dipendente_, dp::DIP_NUMERO);
        // The conditions narrow step by step. A December 2012 record with a leaving day must exist
        // and December must have a PF30 sum; only then is the sum of November fetched into the
        // total. The mtele record is prepared last, when the recovery is certain to be posted.
        if (fnCercaRecordMteleDC(codiceAzienda_, 2012, 12, nullptr,
                                 pds::posto(dipendente_, dp::DIP_CODICE_LAVORATORE), 1,
                                 dicembre.data()) == 1 &&
            pds::intero(dicembre.data(), mt::MT_GIORNO_CESSAZIONE) != 0 &&
            fnSommaPF30TeleRil(codiceAzienda_, numero, 2012, 12, nullptr) == 1 &&
            fnSommaPF30TeleRil(codiceAzienda_, numero, 2012, 11, totale) == 1 && preambolo()) {
            // The recovery goes to two places: it is added to the tele_p field and posted under
            // its own code for the worker.
            pds::setDec(teleP_.data(), tp::TP_IMPORTO_CF30,
                        pds::dec(teleP_.data(), tp::TP_IMPORTO_CF30) +
                            Dec::carica(totale, LUNGHEZZA_DECIMALE));
            fnPostaVociFondoTFR(parametri_, mtele_.data(), "CF30", totale, 0);
            contenuto_ |= CONTENUTO_TELE_P;
        }
    }
    // The month is not fixed here but taken from the company record, so the step runs in the one
    // month of 2013 that is entered there.
    if (anno_ == 2013 && pds::intero(azienda_, dt::DT_MESE_CF03) == mese_ && preambolo() &&
        fnPostaCF03Anni2010_2011(parametri_, azienda_, dipendente_, teleP_.data(), nullptr,
                                 mtele_.data()) >= 1)
        contenuto_ |= CONTENUTO_TELE_P;
    // January: the worker's CF03 share of last year's L431 recovery.
    if (mese_ == 1 && preambolo() &&
        fnVoceCF03(parametri_, azienda_, dipendente_, mtele_.data(), teleP_.data(), nullptr) >= 1)
        contenuto_ |= CONTENUTO_TELE_P;
    if (anno_ == 2015 && mese_ == 2 && preambolo()) {
        // The relief of 2014 needs the qualification record, which is built from the reference
        // payslip and its adjustment data. If either is missing, nothing is posted.
        Buffer nuovoConguaglio = buffer(), qualifica = buffer(LUNGHEZZA_QUALIFICA);
        if (lf::fnLAVAccessoDatiNuovoConguaglioW32(riferimento_.data(), nuovoConguaglio.data(),
                                                   lf::MODO_LEGGI, 0) == 0 &&
            fnLeggiQualificaPeriodo(riferimento_.data(), nuovoConguaglio.data(), qualifica.data()) >
                0 &&
            fnPostaSgravi(parametri_, mtele_.data(), dipendente_, riferimento_.data(),
                          qualifica.data(), 2014) >= 1)
            contenuto_ |= CONTENUTO_PASSO_DATATO;
    }
    if (anno_ == 2016 && (mese_ == 2 || mese_ == 3) && preambolo() &&
        fnCodiciApprendistiFebbraio2016(parametri_, mtele_.data(), azienda_, dipendente_,
                                        supplementari_, riferimento_.data()) >= 1)
        contenuto_ |= CONTENUTO_PASSO_DATATO;
    if (anno_ == 2018 && (mese_ == 7 || mese_ == 8) && preambolo() &&
        fnCodiciApprendistiLuglio2018(parametri_, mtele_.data(), azienda_, dipendente_,
                                      supplementari_, riferimento_.data()) >= 1)
        contenuto_ |= CONTENUTO_PASSO_DATATO;
    // December 2018 and January 2019: the catch-up relief "L602".
    if (((anno_ == 2018 && mese_ == 12) || (anno_ == 2019 && mese_ == 1)) && preambolo() &&
        fnPostaSgravioL602(parametri_, mtele_.data(), dipendente_, supplementari_) != 0)
        passoConTeleR();
    // July and August of 2021 and 2022: "L603".
    if ((anno_ == 2021 || anno_ == 2022) && (mese_ == 7 || mese_ == 8) && preambolo() &&
        fnPostaL603(parametri_, mtele_.data(), dipendente_, supplementari_, nullptr) != 0)
        passoConTeleR();
    // November and December 2021: "M903"; January to March 2022: "M904".
    if (anno_ == 2021 && (mese_ == 11 || mese_ == 12) && preambolo() &&
        fnPostaM903(parametri_, mtele_.data(), dipendente_, supplementari_, nullptr) != 0)
        passoConTeleR();
    if (anno_ == 2022 && mese_ <= 3 && preambolo() &&
        fnPostaCodicePrimoTrimestre2022(parametri_, mtele_.data(), dipendente_, supplementari_,
                                        nullptr, "M904") != 0)
        passoConTeleR();
    // January and February 2023: the relief of 2023 on the bases of 2022.
    if (anno_ == 2023 && (mese_ == 1 || mese_ == 2) && preambolo()) {
        Buffer nuovoConguaglio = buffer(), qualifica = buffer(LUNGHEZZA_QUALIFICA);
        if (lf::fnLAVAccessoDatiNuovoConguaglioW32(riferimento_.data(), nuovoConguaglio.data(),
                                                   lf::MODO_LEGGI, 0) == 0) {
            const bool conQualifica =
                fnLeggiQualificaPeriodo(riferimento_.data(), nuovoConguaglio.data(),
                                        qualifica.data()) > 0;
            // The qualification is optional here: when it cannot be read, the call is made with
            // null in its place, unlike the relief of 2014 above, which is then left out.
            if (fnPostaM038(parametri_, mtele_.data(), 2022, dipendente_, riferimento_.data(),
                            nuovoConguaglio.data(), conQualifica ? qualifica.data() : nullptr,
                            "M038") != 0) {
                riscriviTeleR();
                contenuto_ |= CONTENUTO_PASSO_DATATO;
            }
        }
    }
    // September to November 2020: "L810" on the worker's tele_r record.
    if (anno_ == 2020 && mese_ >= 9 && mese_ <= 11 && preambolo()) {
        // This step works on the tele_r image itself, so the record, or a blank one with the
        // worker's key, is fetched before it.
        Buffer teleR = buffer(LUNGHEZZA_LAVORO_TELE_R);
        if (leggiTeleR(teleR.data()) &&
            fnVociL810(parametri_, mtele_.data(), teleR.data(), dipendente_, supplementari_) != 0)
            passoConTeleR();
    }
    // The months flagged in the solidarity-fund record of the employee's position, when the
    // record is of the declaration period and the employee's F data take it.
    if (fnFlagDatiSupplementariF(dipendente_) == 1 && preambolo()) {
        // The conditions run from the fund record to the posting: it must exist for the position,
        // belong to the period and have a tele_r image to work on. The fund image is filled by the
        // first call and used by the two that follow.
        Buffer fondo = buffer(), teleR = buffer(LUNGHEZZA_LAVORO_TELE_R);
        if (fnFondoSolidarietaConFlag(azienda_, pds::intero(dipendente_, dp::DIP_POSIZIONE_INPS),
                                      nullptr, fondo.data()) == 1 &&
            fnPeriodoRecordCorrente(fondo.data(), parametri_) == 1 && leggiTeleR(teleR.data()) &&
            fnVociTeleRVDaFlagMese(parametri_, azienda_, dipendente_, nullptr, teleR.data(),
                                   fondo.data()) != 0)
            passoConTeleR();
    }
    // Has its own test of year and month, as do the two calls further down, and returns at once
    // outside its months.
    rinnovi2019();
    // From December 2020: the earlier months' variation records of the reworking payslips.
    if ((anno_ > 2020 || (anno_ == 2020 && mese_ == 12)) &&
        // Domestic workers with the option of their own declaration.
        !(*pds::posto(dipendente_, dp::DIP_TIPO_DIPENDENTE) == 'D' &&
          *pds::posto(dipendente_, dp::DIP_REGIME_COOPERATIVA) == 'S') &&
        preambolo()) {
        Buffer causali = buffer(), altri = buffer();
        // The items are required for the variations; the other data are read only after that
        // succeeds.
        if (lf::fnLAVLeggiRecordCausaleW32(riferimento_.data(), causali.data(), lf::MODO_LEGGI,
                                           0) == 0) {
            lf::fnLAVAccessoAltriDatiBustaW32(riferimento_.data(), altri.data(), lf::MODO_LEGGI, 0);
            if (fnVariazioniMesiPrecedenti(parametri_, azienda_, dipendente_, supplementari_,
                                           mteleHandle_, mtele_.data(), riferimento_.data(),
                                           altri.data(), causali.data()) >= 1)
                passoConTeleR();
        }
    }
    if (ricalcoloMassimali2022() != 0) return SENZA_BUSTA_ERRORE;
    arretratiSgravi2021();
    // September 2022: the catch-up of the South decontribution of July 2022.
    if (anno_ == 2022 && mese_ == 9 && *pds::posto(azienda_, dt::DT_DECONTRIBUZIONE) == 'S' &&
        preambolo()) {
        // The record is only keyed here, not read as in the other steps, so the call gets an image
        // with the worker's key and not the stored contents.
        Buffer teleR = buffer(LUNGHEZZA_LAVORO_TELE_R);
        if (fnAccessoRecordTeleR(codiceAzienda_, mtele_.data(), teleR.data(), mtele_[1],
                                 ACCESSO_SOLO_CHIAVE) == 0 &&
            fnPostaDESULuglio2022(parametri_, azienda_, dipendente_, supplementari_, mtele_.data(),
                                  teleR.data()) != 0)
            passoConTeleR();
    }
    // January 2021: the reversal of the relief of the reference payslip's month of 2020.
    if (anno_ == 2021 && mese_ == 1 && *pds::posto(azienda_, dt::DT_STORNO_2020) == 'S' &&
        preambolo()) {
        Buffer qualifica = buffer(LUNGHEZZA_QUALIFICA);
        // Besides a readable qualification the step needs a termination date on the reference
        // payslip. The month that is reversed is the payslip's own, not the month being declared.
        if (qualificaRiferimento(qualifica.data()) &&
            pds::data(riferimento_.data(), bu::BU_DATA_CESSAZIONE) != 0 &&
            fnRicalcoloDecontribuzioneMese2020(parametri_, azienda_, dipendente_, mtele_.data(),
                                               qualifica.data(),
                                               pds::intero(riferimento_.data(), bu::BU_MESE),
                                               pds::intero(riferimento_.data(), bu::BU_ANNO)) >= 1)
            passoConTeleR();
    }
    return SENZA_BUSTA_FATTO;
}

// The qualification record of the reference payslip, from its new adjustment data; false when
// either cannot be read.
bool DipendenteSenzaBusta::qualificaRiferimento(char* qualifica) const {
    Buffer nuovoConguaglio = buffer();
    return lf::fnLAVAccessoDatiNuovoConguaglioW32(riferimento_.data(), nuovoConguaglio.data(),
                                                  lf::MODO_LEGGI, 0) == 0 &&
           fnPreparaDatiQualifica(riferimento_.data(), nuovoConguaglio.data(), qualifica) == 1;
}

// The worker's tele_r record, when read, gets his pay code of the month and is written again;
// false when it cannot be read.
bool DipendenteSenzaBusta::codiceNR00(char* teleR) {
    // The record must already exist: this method does not create it. Callers that cannot count on
    // it rewrite it first.
    if (fnAccessoRecordTeleR(codiceAzienda_, mtele_.data(), teleR, mtele_[1], ACCESSO_LEGGI) != 0)
        return false;
    fnImpostaCodiceNR00(parametri_, mtele_.data(), teleR, supplementari_, riferimento_.data(),
                        dipendente_);
    fnAccessoRecordTeleR(codiceAzienda_, mtele_.data(), teleR, mtele_[1], ACCESSO_SCRIVI);
    return true;
}

// The relief arrears of 2021 (company option 291): the relief due for the months claimed, less
// the South decontribution recovered for them, when positive, is posted for the worker.
void DipendenteSenzaBusta::arretratiSgravi2021() {
    // Only companies with this option take part. The months claimed are then worked out from the
    // period: February 2021 claims January, March 2021 claims January and February, and other
    // months are asked of the company record.
    if (*pds::posto(azienda_, dt::DT_DECONTRIBUZIONE) != 'S') return;
    std::vector<std::pair<int, int>> mesi;  // (month, year)
    if (anno_ == 2021 && mese_ == 2) {
        mesi = {{1, 2021}};
    } else if (anno_ == 2021 && mese_ == 3) {
        mesi = {{1, 2021}, {2, 2021}};
    } else if (fnPeriodoRecupero2021DaMeseAzienda(mese_, anno_, azienda_) == 1) {
        // Months are counted as year x 12 + month - 1, so that they run on over the turn of the
        // year. With recovery month 4 in 2021, the loop goes from 24249 up to but not including
        // 24255: October 2020 to March 2021. Dividing by 12 gives the year back, and the remainder
        // plus 1 the month.
        const int fine = anno_ * 12 + pds::intero(azienda_, dt::DT_MESE_RECUPERO_2021) - 1;
        for (int m = 2020 * 12 + 10 - 1; m < fine; ++m)
            mesi.emplace_back(m % 12 + 1, m / 12);
    } else {
        return;
    }
    Buffer qualifica = buffer(LUNGHEZZA_QUALIFICA);
    // Both the mtele record and the qualification are needed for the posting below; without them
    // the arrears are not worked out.
    if (!preambolo() || !qualificaRiferimento(qualifica.data())) return;
    Dec recuperato, dovuto;
    for (const auto& [mese, anno] : mesi) {
        char primo[LUNGHEZZA_DECIMALE];
        char secondo[LUNGHEZZA_DECIMALE];
        char sgravio[LUNGHEZZA_DECIMALE];
        // The three amounts start from zero in each round. The second one is not handed to the
        // totals when only the first amounts count, and would otherwise be loaded below from
        // undefined bytes.
        for (char* t : {primo, secondo, sgravio})
            Dec{}.salva(t, LUNGHEZZA_DECIMALE);
        // January 2021 counts its first amounts only when claimed in February or March.
        const bool soloPrimo = anno_ == 2021 && mese_ <= 3 && mese == 1 && anno == 2021;
        fnTotaleACASMese(codiceAzienda_, mtele_.data(), mese, anno, primo,
                         soloPrimo ? nullptr : secondo);
        fnRicalcolaTeleR2Mese(parametri_, azienda_, dipendente_, supplementari_, mtele_.data(),
                              mese, anno, sgravio);
        recuperato +=
            Dec::carica(primo, LUNGHEZZA_DECIMALE) + Dec::carica(secondo, LUNGHEZZA_DECIMALE);
        dovuto += Dec::carica(sgravio, LUNGHEZZA_DECIMALE);
    }
    // The months are settled as one sum, so a month recovered in excess reduces what is due for
    // another. With 500.00 due and 420.00 recovered, 80.00 is posted; with 400.00 due nothing is.
    const Dec differenza = dovuto - recuperato;
    if (differenza <= Dec{}) return;
    char importo[LUNGHEZZA_DECIMALE];
    differenza.salva(importo, LUNGHEZZA_DECIMALE);
    sbPostaRecuperoACAS(parametri_, mtele_.data(), riferimento_.data(), qualifica.data(), importo);
    passoConTeleR();
}

// September and October 2019: the renewal contributions of 2019, the arrears of earlier years in
// October only. The worker's tele_r record is written again with his pay code, unless another
// employee record of his hired later and before September 2019 carries the month.
void DipendenteSenzaBusta::rinnovi2019() {
    if (anno_ != 2019 || (mese_ != 9 && mese_ != 10) || !preambolo()) return;
    // In October both calls are made, arrears first, and one posting is enough. The second call is
    // not skipped when the first has posted.
    bool postati = mese_ == 10 &&
                   fnVociM7XXArretrati(parametri_, mtele_.data(), dipendente_, supplementari_) == 1;
    if (fnVociM7XXMese(parametri_, mtele_.data(), dipendente_, supplementari_, riferimento_.data(),
                       0) == 1)
        postati = true;
    if (!postati) return;
    // When another employee record carries the month, the tele_r record is left alone, but the
    // content bit below is set all the same, since the contributions were posted.
    if (fnIsNuovaAssunzioneStessoCFEntroAgosto2019(codiceAzienda_, dipendente_) != 1) {
        riscriviTeleR();
        Buffer teleR = buffer(LUNGHEZZA_LAVORO_TELE_R);
        codiceNR00(teleR.data());
    }
    contenuto_ |= CONTENUTO_PASSO_DATATO;
}

// October to December 2022: the yearly correction of the above-ceiling items of a worker of a
// sector with the body "0001", unless his category is "ST" or "SZ". -1 when the reference
// payslip's other data cannot be read, else 0.
int DipendenteSenzaBusta::ricalcoloMassimali2022() {
    // The tests of the period come first, so a month outside October to December returns 0 before
    // the payslip is looked at.
    if (anno_ != 2022 || mese_ < 10 || !preambolo() ||
        fnEsisteEnteCodice0001(parametri_, riferimento_.data()) != 1)
        return 0;
    Buffer altri = buffer();
    if (lf::fnLAVAccessoAltriDatiBustaW32(riferimento_.data(), altri.data(), lf::MODO_LEGGI, 0) !=
        0)
        return -1;
    char categoria[2];
    // The category is chosen between the employee's and the one in the payslip's other data. It is
    // two characters without a closing zero, which is why the view below is given its length.
    sbCodiceOPredefinito(pds::posto(dipendente_, dp::DIP_CATEGORIA),
                         pds::posto(altri.data(), ab::AB_CATEGORIA), categoria);
    const std::string_view codice(categoria, 2);
    if (codice == "ST" || codice == "SZ" ||
        fnRecuperoContributiSopraMassimale(parametri_, azienda_, riferimento_.data(), dipendente_,
                                           mtele_.data(), nullptr) == 0)
        return 0;
    riscriviTeleR();
    Buffer teleR = buffer(LUNGHEZZA_LAVORO_TELE_R);
    // Only when the rewritten record can be read back does the worker get his pay code, an empty
    // calendar for the month, the qualification in tele_p and the entertainment flag. The content
    // bit is set in either case.
    if (codiceNR00(teleR.data())) {
        fnCreaCalendarioMeseVuoto(parametri_, teleR.data());
        pds::setIntero(teleP_.data(), tp::TP_QUALIFICA,
                       pds::intero(dipendente_, dp::DIP_CODICE_QUALIFICA));
        sbImpostaIndicatoreSezione(INDICATORE_SPETTACOLO);
    }
    contenuto_ |= CONTENUTO_PASSO_DATATO;
    return 0;
}

// A dated step that posted: the tele_r record is written again and the month has content.
void DipendenteSenzaBusta::passoConTeleR() {
    riscriviTeleR();
    contenuto_ |= CONTENUTO_PASSO_DATATO;
}

// The worker's tele_r record of the month, or its blank layout with his key when he has none
// yet; false when neither can be had.
bool DipendenteSenzaBusta::leggiTeleR(char* teleR) const {
    // The buffer must have LUNGHEZZA_LAVORO_TELE_R bytes, as the blank layout is built up to that
    // limit. A blank record gets its key in memory only; it is up to the step that uses it to
    // store it.
    if (fnAccessoRecordTeleR(codiceAzienda_, mtele_.data(), teleR, mtele_[1], ACCESSO_LEGGI) == 0)
        return true;
    return labor::svc4::fnLAVAzzeraBufferConLimiteW32(teleR, LUNGHEZZA_LAVORO_TELE_R,
                                                      LAYOUT_TELE_R) == 0 &&
           fnAccessoRecordTeleRAnno(codiceAzienda_, mtele_.data(), teleR, mtele_[1], 1,
                                    ACCESSO_SOLO_CHIAVE) == 0;
}

// The exemption arrears of the worker's kind, in its claim months. When they were posted, the
// worker's pay code of the month is set on the record they wrote, unless another employee
// record of the worker hired later and before September 2019 carries the month.
void DipendenteSenzaBusta::arretratiEsoneri() {
    // The test of the worker's kind is made before the mtele record is prepared, so workers
    // without an exemption cost no search.
    if (fnTipoEsoneroDipendente(supplementari_) <= 0 || !preambolo()) return;
    if (fnArretratiEsoneroSenzaBusta(parametri_, azienda_, dipendente_, supplementari_,
                                     riferimento_.data(), mtele_.data()) != 1)
        return;
    // From here on riscriviTeleR keeps the stored record. The flag is set before the checks below,
    // so it holds even if the pay code is then not written.
    esoneriPostati_ = true;
    contenuto_ |= CONTENUTO_PASSO_DATATO;
    if (fnIsNuovaAssunzioneStessoCFEntroAgosto2019(codiceAzienda_, dipendente_) == 1) return;
    Buffer teleR = buffer(LUNGHEZZA_LAVORO_TELE_R);
    if (fnAccessoRecordTeleR(codiceAzienda_, mtele_.data(), teleR.data(), mtele_[1],
                             ACCESSO_LEGGI) != 0)
        return;
    fnImpostaCodiceNR00(parametri_, mtele_.data(), teleR.data(), supplementari_,
                        riferimento_.data(), dipendente_);
    fnAccessoRecordTeleR(codiceAzienda_, mtele_.data(), teleR.data(), mtele_[1], ACCESSO_SCRIVI);
}

// The worker's tele_r record of the month is written again from its blank layout with his
// category. When the exemption arrears filled its event groups, the record is kept and only its
// category brought up to date: a blank layout would drop the arrears already posted.
void DipendenteSenzaBusta::riscriviTeleR() {
    Buffer teleR = buffer(LUNGHEZZA_LAVORO_TELE_R);
    // The blank layout is also the way out when the arrears were posted but the record cannot be
    // read.
    if (!esoneriPostati_ || fnAccessoRecordTeleR(codiceAzienda_, mtele_.data(), teleR.data(),
                                                 mtele_[1], ACCESSO_LEGGI) != 0) {
        fnPreparaRecordTeleR(parametri_, dipendente_, mtele_.data());
        return;
    }
    // Only the bytes of the category are replaced, over the length its descriptor gives; the
    // groups around it stay as stored.
    std::memcpy(pds::posto(teleR.data(), pds::tele_r::TR_CATEGORIA),
                pds::posto(dipendente_, dp::DIP_CATEGORIA),
                static_cast<std::size_t>(dp::DIP_CATEGORIA.lunghezza));
    fnAccessoRecordTeleR(codiceAzienda_, mtele_.data(), teleR.data(), mtele_[1], ACCESSO_SCRIVI);
    // On this path the flag for a rewritten record is raised here, since fnPreparaRecordTeleR is
    // not called.
    sbImpostaIndicatoreSezione(INDICATORE_TELE_R_RISCRITTO);
}

// From 2015 the week groups of a sports or entertainment worker's week-data records are
// cleared: his weeks are declared in the entertainment sections.
void DipendenteSenzaBusta::azzeraSettimaneSportSpettacolo() {
    Buffer teleR = buffer();
    // A missing main record is no error: the numbered "RP" records below are cleared in any case.
    if (fnAccessoRecordTeleR(codiceAzienda_, mtele_.data(), teleR.data(), mtele_[1],
                             ACCESSO_LEGGI) == 0) {
        sbAzzeraSettimaneRecord(teleR.data());
        fnAccessoRecordTeleR(codiceAzienda_, mtele_.data(), teleR.data(), mtele_[1],
                             ACCESSO_SCRIVI);
    }
    // The search also loads the record it finds, so it can be cleared and written back under the
    // same number. The first missing number ends the loop.
    for (int n = 1; fnEsisteRecordTeleR(codiceAzienda_, mtele_.data(), "RP", n, teleR.data()) == 1;
         ++n) {
        sbAzzeraSettimaneRecord(teleR.data());
        fnAccessoRecordTeleRAnno(codiceAzienda_, mtele_.data(), teleR.data(), 'P', n,
                                 ACCESSO_SCRIVI);
    }
}

// Raises the section flags from the content found, completes the worker's records and writes them.
// It relies on elabora having prepared the mtele record and the companion data, and must be its
// last step.
int DipendenteSenzaBusta::faseFinale() {
    // Nothing else to declare: the TFR recoveries of a solidarity contract may still be.
    if (contenuto_ == 0) {
        Buffer qualifica = buffer(LUNGHEZZA_QUALIFICA);
        if (fnLeggiQualificaPeriodo(riferimento_.data(), nuovoConguaglio_.data(),
                                    qualifica.data()) > 0)
            sbVociRectfrso(parametri_, mtele_.data(), azienda_, dipendente_, riferimento_.data(),
                           qualifica.data(), &contenuto_);
        // Still nothing after the last attempt: the employee ends normally, without records from
        // this phase.
        if (contenuto_ == 0) return SENZA_BUSTA_FATTO;
    }
    Buffer qualifica = buffer(LUNGHEZZA_QUALIFICA);
    if (fnLeggiQualificaPeriodo(riferimento_.data(), nuovoConguaglio_.data(), qualifica.data()) >
        0) {
        // A contribution type that cannot be read stays blank rather than undefined.
        char tipo[2] = {' ', ' '};
        labor::svc5::fnLeggiTipoContribuzioneW32(riferimento_.data(), 2, tipo, codiceAzienda_, 0,
                                                 0);
        // When this check answers 1 the worker is not declared. His tele_p record is deleted,
        // since it may already have been stored on the way, by bustaCessazione or passoTeleP2011.
        if (fnAvvisoApprendistaVecchieRegole(azienda_, dipendente_, riferimento_.data(),
                                             qualifica.data(), tipo) == 1) {
            fnAccessoRecordTeleP(codiceAzienda_, mtele_.data(), teleP_.data(), mtele_[1],
                                 ACCESSO_CANCELLA);
            return SENZA_BUSTA_TRALASCIATO;
        }
    }
    if (leggiDatiRiferimento() != 0) return SENZA_BUSTA_ERRORE;
    // These four sections are flagged for each worker who gets this far, whatever his content.
    for (int byte : {0, 1, 2, 3})
        sbImpostaIndicatoreSezione(byte);
    struct Indicatore {
        int bit;
        int byte;
    };
    // These two flags are raised before the pay data are built, the remaining ones after it, when
    // the later steps have had their chance to add content.
    for (const Indicatore& i :
         {Indicatore{CONTENUTO_PREAVVISO, 44}, Indicatore{CONTENUTO_POSPEN, 45}})
        if (contenuto_ & i.bit) sbImpostaIndicatoreSezione(i.byte);
    // The bit alone is not enough, as bustaBase sets it too. After a base payslip without a
    // termination, a1_ is still zero: then neither this branch nor the recoveries in the other one
    // are run.
    if ((contenuto_ & CONTENUTO_CESSAZIONE) && a1_.segno() > 0) {
        char imponibile[LUNGHEZZA_DECIMALE];
        char valore1[LUNGHEZZA_DECIMALE];
        char valore2[LUNGHEZZA_DECIMALE];
        char valore3[LUNGHEZZA_DECIMALE];
        // The amounts go out in stored form. Mind the order: the second value is a6_ and the third
        // a3_.
        a1_.salva(imponibile, LUNGHEZZA_DECIMALE);
        a2_.salva(valore1, LUNGHEZZA_DECIMALE);
        a6_.salva(valore2, LUNGHEZZA_DECIMALE);
        a3_.salva(valore3, LUNGHEZZA_DECIMALE);
        if (fnCostruisciDatiRetributiviLavoratore(
                parametri_, azienda_, dipendente_, supplementari_, riferimento_.data(),
                altri_.data(), nuovoConguaglio_.data(), sbuste_.data(), mtele_.data(), imponibile,
                valore1, valore2, valore3, causali_.data(), moduli_) != 0)
            return SENZA_BUSTA_TRALASCIATO;
        // The IVS reduction of the severance, unless April 2022's goes to May or the worker's
        // reduction goes to the public-sector declaration.
        Buffer teleR = buffer(LUNGHEZZA_LAVORO_TELE_R);
        // The three checks must pass in this order, and the last one loads the tele_r image to
        // which the reduction is posted. The record is read after the pay data are built, so the
        // image is the current one.
        if (fnRiduzioneIVSNonRinviata(parametri_, azienda_) == 1 &&
            fnLavoratoreDmaConRiduzione(codiceAzienda_,
                                        pds::posto(mtele_.data(), mt::MT_LAVORATORE)) == 0 &&
            fnAccessoRecordTeleR(codiceAzienda_, mtele_.data(), teleR.data(), mtele_[1],
                                 ACCESSO_LEGGI) == 0) {
            char base[LUNGHEZZA_DECIMALE];
            a4_.salva(base, LUNGHEZZA_DECIMALE);
            fnPostaRiduzioneIVSBustaTFR(parametri_, teleR.data(), imponibile, base);
        }
    } else if (!(contenuto_ & (CONTENUTO_CESSAZIONE | CONTENUTO_RECUPERO_TFR))) {
        // Reached only without termination content and without recoveries already made from a
        // termination payslip. Running it after those would post the recoveries a second time.
        sbElaboraRecuperiTFR(parametri_, mtele_.data(), azienda_, dipendente_, riferimento_.data(),
                             &contenuto_);
    }
    // The month's events into the worker's weeks.
    if (contenuto_ & CONTENUTO_EVENTI)
        sbSettimaneEventiSenzaBusta(parametri_, mteleHandle_, mtele_.data(), riferimento_.data(),
                                    dipendente_, supplementari_, azienda_, altri_.data(),
                                    causali_.data(), nuovoConguaglio_.data());
    // Each bit has its own section flag. They are raised here because the steps above receive the
    // mask and may still have changed it.
    for (const Indicatore& i :
         {Indicatore{CONTENUTO_TELE_P, 60}, Indicatore{CONTENUTO_INDISP, 88},
          Indicatore{CONTENUTO_DISINT, 51}, Indicatore{CONTENUTO_RICALCOLO_2011, 72},
          Indicatore{CONTENUTO_SEZIONI_L2011, 73}})
        if (contenuto_ & i.bit) sbImpostaIndicatoreSezione(i.byte);
    // The bit comes from contributoAspiCessazione. The categories are tested from the special to
    // the general, and the first match decides; a category not listed changes nothing.
    if (contenuto_ & CONTENUTO_QUALIFICA) {
        const char* categoria = pds::posto(dipendente_, dp::DIP_CATEGORIA);
        const std::string_view codice(categoria, 2);
        if (fnIsCategoriaPM_MF(dipendente_, categoria) == 1) {
            // The choice goes by the year declared: 2014 takes the average daily pay, 2015 the
            // entertainment amounts.
            if (anno_ <= ULTIMO_ANNO_RETRIBUZIONE_MEDIA)
                sbCalcolaRetribuzioneMediaGiornaliera(teleP_.data(), parametri_, mese_, anno_,
                                                      dipendente_, riferimento_.data(),
                                                      altri_.data());
            else
                sbImportiSpettacoloTeleP(parametri_, dipendente_, supplementari_,
                                         riferimento_.data(), altri_.data(), teleP_.data(), mese_,
                                         anno_);
            riscriviTeleR();
        } else if (codice == "PA" || codice == "PB" || codice == "PC" || codice == "M0" ||
                   codice == "M1" || codice == "M2" || codice == "SE" || codice == "SP" ||
                   codice == "SF") {
            riscriviTeleR();
        } else if (fnIsCategoriaSpettacoloSC_SR_SI_ST(categoria) != 0 ||
                   fnIsCategoriaSpettacoloSY_SX_SZ(categoria) != 0) {
            riscriviTeleR();
            // Entertainment workers need their qualification code in tele_p along with the flag,
            // since the flag announces their day records.
            pds::setIntero(teleP_.data(), tp::TP_QUALIFICA,
                           pds::intero(dipendente_, dp::DIP_CODICE_QUALIFICA));
            sbImpostaIndicatoreSezione(INDICATORE_SPETTACOLO);
        }
    }
    // This follows the events and the rewriting of the record, both of which may put weeks there;
    // clearing them earlier would let those weeks stay.
    if (anno_ >= ANNO_DAL_QUALE_SPORT_SPETTACOLO &&
        fnIsTipoLavoratoreSportSpettacolo(mtele_.data()) != 0)
        azzeraSettimaneSportSpettacolo();
    // The caps of the absence and CIG event amounts of the worker's "RC" records.
    fnQuadraImportiEventiECigTeleR(parametri_, mtele_.data());
    // The flags are gathered only now, because what is raised after this point would not reach the
    // sections written next.
    char indicatori[NUMERO_INDICATORI_SEZIONE];
    sbComponiIndicatoriSezioni(indicatori);
    if (fnScriviRecordTeleRSezioni(indicatori, mtele_.data(), parametri_) != 0)
        return SENZA_BUSTA_TRALASCIATO;
    // The mtele record is written after the tele_r sections. If those fail, the employee is passed
    // over and neither this record nor the count is touched.
    if (fnScriviRecord(mteleHandle_, mtele_.data(), "mtele") != 0) return SENZA_BUSTA_ERRORE;
    // Counts written mtele records, so it is raised even if the write of tele_p below then fails.
    ++*contatore_;
    return fnAccessoRecordTeleP(codiceAzienda_, mtele_.data(), teleP_.data(), mtele_[1],
                                ACCESSO_SCRIVI) == 0
               ? SENZA_BUSTA_FATTO
               : SENZA_BUSTA_ERRORE;
}

// The order below is binding: payslips, reference payslip, TFR amounts, dated steps, exemption
// arrears, worker data, events, termination steps, final phase. Later steps rely on the mask, the
// reference payslip and the images that the earlier ones leave.
int DipendenteSenzaBusta::elabora() {
    // The section flags are kept outside this object, so those of the employee before must be
    // cleared first, or they would announce sections this one does not have.
    sbAzzeraIndicatoriSezioni();
    if (labor::svc4::fnLAVAzzeraBufferConLimiteW32(teleP_.data(), LUNGHEZZA_RECORD,
                                                   LAYOUT_TELE_P) != 0)
        return SENZA_BUSTA_ERRORE;
    if (const int esito = passoBuste(); esito != SENZA_BUSTA_FATTO) return esito;

    // With nothing found in the month, the search goes by the year of the employee record and then
    // back through the years before it. Not finding a payslip is no error here; a failed read is.
    if (contenuto_ == 0 && !riferimentoNoto_) {
        int esito = fnCercaUltimaBustaRapportoCorrente(
            parametri_, dipendente_, pds::intero(dipendente_, dp::DIP_ANNO), riferimento_.data());
        if (esito == 0)
            esito = fnCercaBustaAnniPrecedenti(parametri_, pds::intero(dipendente_, dp::DIP_NUMERO),
                                               pds::intero(dipendente_, dp::DIP_ANNO) - 1,
                                               riferimento_.data());
        if (esito < 0) return SENZA_BUSTA_ERRORE;
        riferimentoNoto_ = esito == 1;
    }
    // The check already made on the month's payslips is repeated on the reference one, which may
    // come from another month. Here it passes over the employee, not just the payslip.
    if (riferimentoNoto_) {
        Buffer causali = buffer();
        if (lf::fnLAVLeggiRecordCausaleW32(riferimento_.data(), causali.data(), lf::MODO_LEGGI,
                                           0) == 0 &&
            fnVerificaCampiBustaOpzioneN(dipendente_, causali.data()) == 1)
            return SENZA_BUSTA_TRALASCIATO;
    }
    // Without content the work fields are filled from the employee record. Otherwise the codes of
    // the last payslip worked stay in force for the steps below.
    if (contenuto_ == 0)
        impostaCodiciParametri(pds::intero(dipendente_, dp::DIP_CENTRO_COSTO),
                               pds::intero(dipendente_, dp::DIP_CANTIERE),
                               pds::intero(dipendente_, dp::DIP_POSIZIONE_INPS));

    // The accrual is left out after a termination payslip, whereas the amount from the numeric
    // card is posted in both cases.
    if (!cessazioneVista_) sbPostaPF30AccantonamentoTFR(teleP_.data(), parametri_, dipendente_);
    sbPostaPF30NumericaTFR(teleP_.data(), parametri_, dipendente_, azienda_);
    // The amount itself is already in tele_p; it counts as content only if there is a reference
    // payslip to declare it with, or if something else was found before.
    if (!pds::dec(teleP_.data(), tp::TP_PF30).zero() &&
        (contenuto_ != 0 || cercaRiferimento() == 1))
        contenuto_ |= CONTENUTO_TELE_P;
    tfrNumerica();
    // This must come before the exemption arrears: the dated steps can rewrite tele_r from a blank
    // layout, which would remove arrears already stored there.
    if (passiDatati() != SENZA_BUSTA_FATTO) return SENZA_BUSTA_ERRORE;
    arretratiEsoneri();

    // Even without content the run goes on if there is a reference payslip, because the month's
    // events may still give him something to declare.
    if (contenuto_ == 0) {
        const int esito = cercaRiferimento();
        if (esito < 0) return SENZA_BUSTA_ERRORE;
        if (esito == 0) return SENZA_BUSTA_FATTO;
    }
    // Content can exist without a reference payslip, for example from the numeric card. The
    // worker's record cannot be prepared then, and the run ends here.
    if (!riferimentoNoto_) return SENZA_BUSTA_FATTO;
    // Prepares the events before the worker's record is rebuilt. The date it returns is handed on
    // to the call that works out the month's events.
    const int32_t dataSettimana =
        fnPreparaEventiSenzaBusta(parametri_, azienda_, dipendente_, riferimento_.data());
    // Three outcomes: 0 goes on, a positive value is an error, and a negative one ends the
    // employee normally with nothing more to do.
    const int preparazione =
        fnPreparaRecordMteleDC(parametri_, mtele_.data(), dipendente_, riferimento_.data());
    if (preparazione >= 1) return SENZA_BUSTA_ERRORE;
    if (preparazione < 0) return SENZA_BUSTA_FATTO;
    // From here the companion data of the reference payslip are loaded; the calls below and
    // faseFinale take them from the members.
    if (leggiDatiRiferimento() != 0) return SENZA_BUSTA_ERRORE;
    if (fnCompilaDatiLavoratoreMese(parametri_, azienda_, dipendente_, supplementari_,
                                    riferimento_.data(), altri_.data(), nuovoConguaglio_.data(),
                                    causali_.data(), mtele_.data(),
                                    MODO_DATI_LAVORATORE_SENZA_BUSTA, moduli_) != 0)
        return SENZA_BUSTA_TRALASCIATO;
    // Writes its flags straight into the mtele image, so it must come after the record has been
    // prepared and before it is written.
    sbImpostaFlagTipoDipendente(dipendente_, nullptr, pds::posto(mtele_.data(), mt::MT_TIPO_506));
    if (fnEventiMeseSenzaBusta(parametri_, azienda_, dipendente_, supplementari_, mtele_.data(),
                               riferimento_.data(), dataSettimana, moduli_) == 1)
        contenuto_ |= CONTENUTO_EVENTI;
    // The termination steps need an end date on the reference payslip. They run before the final
    // phase, which turns the bits they set into section flags.
    if (pds::data(riferimento_.data(), bu::BU_DATA_CESSAZIONE) != 0) {
        if (passoTeleP2011() != SENZA_BUSTA_FATTO) return SENZA_BUSTA_ERRORE;
        contributoAspiCessazione();
    }
    return faseFinale();
}

// The worker's tele_p record of the month is written (with content) or keyed; then the months of
// 2011 marked for recalculation are worked again and the 'L' records of 2011 are built in the run
// of November 2011. -1 when tele_p cannot be opened.
int DipendenteSenzaBusta::passoTeleP2011() {
    // Without content the record is only given its key in memory and nothing is stored.
    const int modo = contenuto_ != 0 ? ACCESSO_SCRIVI : ACCESSO_SOLO_CHIAVE;
    if (fnAccessoRecordTeleP(codiceAzienda_, mtele_.data(), teleP_.data(), mtele_[1], modo) != 0)
        return SENZA_BUSTA_FATTO;
    // An open failure is shown and ends the employee with an error, before the recalculations are
    // tried.
    isam::ArchivioAperto teleP(percorsoArchivioLav(codiceAzienda_, "tele_p"), 'u', 'a');
    if (!teleP) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", teleP.errore(), "tele_p");
        return SENZA_BUSTA_ERRORE;
    }
    // The recalculated months belong to the runs of 2011 and of early 2012 alone.
    if ((anno_ == ANNO_RICALCOLO_2011 || anno_ == ANNO_RICALCOLO_2011 + 1) &&
        fnElaboraBusteRapporto(parametri_, azienda_, dipendente_, supplementari_,
                               riferimento_.data(), mteleHandle_, mtele_.data(), teleP_.data(),
                               moduli_) >= 1)
        contenuto_ |= CONTENUTO_RICALCOLO_2011;
    // Called in any year; its result alone tells whether records of 2011 were built.
    if (fnSezioniL2011(parametri_, mtele_.data(), dipendente_) >= 1)
        contenuto_ |= CONTENUTO_SEZIONI_L2011;
    return SENZA_BUSTA_FATTO;
}

// The ASpI contribution of a relationship that ended in the reference payslip's month: from May
// 2013, for the companies that declare it (2 at 1459), the contributions of the payslips of the
// month before the period. February 2018 with the termination reasons "1Q" and "1U" takes the
// contribution of the base payslips of January instead.
void DipendenteSenzaBusta::contributoAspiCessazione() {
    const core::DataCivile cessazione =
        core::dataDaNumero(pds::data(riferimento_.data(), bu::BU_DATA_CESSAZIONE));
    if (cessazione.mese != pds::intero(riferimento_.data(), bu::BU_MESE)) return;
    // The reason is read as two characters without a closing zero, so the length is given.
    const std::string_view motivo(pds::posto(riferimento_.data(), bu::BU_MOTIVO_CESSAZIONE), 2);
    Buffer qualifica = buffer(LUNGHEZZA_QUALIFICA);
    if (anno_ == 2018 && mese_ == 2 && (motivo == "1Q" || motivo == "1U")) {
        if (fnLeggiQualificaPeriodo(riferimento_.data(), nuovoConguaglio_.data(),
                                    qualifica.data()) > 0)
            fnContributoAspiBustePrecedenti(parametri_, mtele_.data(), dipendente_,
                                            riferimento_.data());
        // Set even when the qualification cannot be read, so the category step of faseFinale runs
        // in this case too.
        contenuto_ |= CONTENUTO_QUALIFICA;
        // The previous month's set of the worker, declared with this month.
        int mesePrecedente = 0, annoPrecedente = 0;
        sbMeseAnnoPrecedente(mese_, anno_, &mesePrecedente, &annoPrecedente);
        Buffer teleR = buffer(LUNGHEZZA_LAVORO_TELE_R);
        // The worker's record of type 'C' serves as the starting image for the previous month's
        // set. If the set is created, the image is stored under type 'P', so the record of the
        // month itself is not overwritten.
        fnAccessoRecordTeleR(codiceAzienda_, mtele_.data(), teleR.data(), 'C', ACCESSO_LEGGI);
        if (fnCostruisciRecordMtele(parametri_, azienda_, dipendente_, riferimento_.data(),
                                    altri_.data(), causali_.data(), mteleHandle_, mtele_.data(),
                                    teleR.data(), mesePrecedente, annoPrecedente, 0) != 0) {
            sbImpostaIndicatoreSezione(INDICATORE_MESE_PRECEDENTE_CREATO);
            sbImpostaIndicatoreSezione(INDICATORE_RECORD_RP);
            fnAccessoRecordTeleR(codiceAzienda_, mtele_.data(), teleR.data(), 'P', ACCESSO_SCRIVI);
        }
        return;
    }
    // Year and month are joined into one number for the comparison: April 2013 gives 24160 and is
    // left out, May 2013 gives 24161 and is the first month taken.
    if (pds::intero(azienda_, dt::DT_OPZIONE_ASPI) != 2 || anno_ * 12 + mese_ < 2013 * 12 + 5)
        return;
    if (fnLeggiQualificaPeriodo(riferimento_.data(), nuovoConguaglio_.data(), qualifica.data()) <=
            0 ||
        fnContributoAspiPeriodoPrecedente(parametri_, azienda_, mtele_.data(), dipendente_,
                                          supplementari_, riferimento_.data()) == 0)
        return;
    Buffer teleR = buffer(LUNGHEZZA_LAVORO_TELE_R);
    // This read only finds out whether the record exists. If not, it is created, because
    // codiceNR00 reads it again and would otherwise leave without setting the pay code.
    if (fnAccessoRecordTeleR(codiceAzienda_, mtele_.data(), teleR.data(), mtele_[1],
                             ACCESSO_LEGGI) != 0)
        riscriviTeleR();
    codiceNR00(teleR.data());
    contenuto_ |= CONTENUTO_QUALIFICA;
}

}  // namespace

// The object lives for this call alone, so nothing collected for one employee passes to the next
// within it. The parameters, though, keep the codes of the last payslip worked, and the section
// flags stay as they are until the next call clears them.
int fnElaboraDipendenteSenzaBustaMese(char* parametri, const char* recordAzienda, int mteleHandle,
                                      const char* dipendente, const char* datiSupplementari,
                                      int* contatore, int moduli) {
    DipendenteSenzaBusta d(parametri, recordAzienda, mteleHandle, dipendente, datiSupplementari,
                           contatore, moduli);
    return d.elabora();
}

}  // namespace kal::filing
