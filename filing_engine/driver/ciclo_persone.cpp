#include "filing_engine/driver/ciclo_persone.hpp"
#include "filing_engine/archives/aiuti_costruttori.hpp"
#include "filing_engine/cig/eventi_cig_denuncia.hpp"
#include "filing_engine/cig/liste_eventi_cig.hpp"
#include "filing_engine/cig/periodo_da_aprile_2021.hpp"
#include "filing_engine/cig/unicig_completamento.hpp"
#include "filing_engine/employees/periodi_precedenti.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "filing_engine/posting/voci_m7xx_pendenti.hpp"
#include "filing_engine/tfr_funds/lista_tabelle_solidarieta.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/archivi_busta.hpp"
#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/archivi_lavoro.hpp"
#include "filing_engine/archives/avvisi_lavoratore.hpp"
#include "filing_engine/archives/classificazioni.hpp"
#include "filing_engine/archives/indicatori_sezioni.hpp"
#include "filing_engine/archives/lavoratori_non_denunciati.hpp"
#include "filing_engine/archives/lista_lavoratori.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/periodo.hpp"
#include "filing_engine/archives/posizioni_inps.hpp"
#include "filing_engine/archives/progresso.hpp"
#include "filing_engine/archives/report.hpp"
#include "filing_engine/archives/ricerche_record.hpp"
#include "filing_engine/archives/settimane_tele_r.hpp"
#include "filing_engine/calendar/cig_eventi.hpp"
#include "filing_engine/calendar/eventi_cig_temporanei.hpp"
#include "filing_engine/calendar/memoria_classi_giorno.hpp"
#include "filing_engine/cig/quadratura_eventi_tele_r.hpp"
#include "filing_engine/declarants/collaboratori_busta_mese.hpp"
#include "filing_engine/declarants/collaboratori_record_busta.hpp"
#include "filing_engine/declarants/liste_avvisi.hpp"
#include "filing_engine/declarants/messaggi_lavoratori.hpp"
#include "filing_engine/employees/dati_anagrafici_mese.hpp"
#include "filing_engine/employees/evento_pta.hpp"
#include "filing_engine/employees/sgravi_contributi_busta.hpp"
#include "filing_engine/pay_records/dati_retributivi.hpp"
#include "filing_engine/pay_records/mappatura_causali_busta.hpp"
#include "filing_engine/pay_records/record_tele_p.hpp"
#include "filing_engine/pay_records/senza_busta_mese.hpp"
#include "filing_engine/posting/aiuti_contributi.hpp"
#include "filing_engine/posting/codici_postati.hpp"
#include "filing_engine/posting/codici_rapporto.hpp"
#include "filing_engine/posting/mappatura_busta.hpp"
#include "filing_engine/posting/ricerca_record_mese.hpp"
#include "filing_engine/posting/ricerche_buste.hpp"
#include "filing_engine/posting/sezioni_lavoratore.hpp"
#include "filing_engine/posting/verifiche_lavoratore.hpp"
#include "filing_engine/run/parametri_mensilizzazione.hpp"
#include "platform/base/memoria.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/evcigtmp.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/campi.hpp"
#include "platform/isam/errori.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/ambito_letture.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

namespace dp = pds::dip;
namespace bu = pds::buste;
namespace mt = pds::mtele;
namespace lf = labor::files;

constexpr int SEZIONE_DIPENDENTI = 1;
constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int LAYOUT_MTELE = 4;
constexpr int ANNO_DAL_QUALE_SPORT_SPETTACOLO = 2015;
// Status of an employee who is declared only in a year in which he has a payslip.
constexpr char STATO_SOLO_CON_BUSTE = '7';

// The order in which the company's warning lists are printed.
constexpr char motiviLista[] = {'C', 'E', 'F', 'H', 'I', 'J', 'K', 'M',
                                'L', 'N', 'O', 'P', 'Q', 'R', 'S'};

using Buffer = std::vector<char>;
Buffer buffer(int lunghezza = LUNGHEZZA_RECORD) {
    return Buffer(static_cast<std::size_t>(lunghezza), 0);
}

void copia(char* destinazione, const char* sorgente, int lunghezza) {
    std::memcpy(destinazione, sorgente, static_cast<std::size_t>(lunghezza));
}

// 1 when the current folder's payslips hold one of the employee in the year.
bool haBustaNellAnno(int anno, int dipendente) {
    isam::ArchivioAperto buste("buste", 'r', 'm');
    if (!buste) return false;
    Buffer b = buffer(buste.lunghezzaRecord());
    *pds::posto(b.data(), bu::BU_TIPO) = 'B';
    pds::setIntero(b.data(), bu::BU_ANNO, anno);
    pds::setIntero(b.data(), bu::BU_DIPENDENTE, dipendente);
    pds::setIntero(b.data(), bu::BU_MESE, 0);
    *pds::posto(b.data(), bu::BU_GENERE) = ' ';
    pds::setIntero(b.data(), bu::BU_NUMERO, 0);
    return buste.leggiDaChiave(b) == 0 && *pds::posto(b.data(), bu::BU_TIPO) == 'B' &&
           pds::intero(b.data(), bu::BU_ANNO) == anno &&
           pds::intero(b.data(), bu::BU_DIPENDENTE) == dipendente;
}

// The taxable pay that one of the employee's base payslips brings to his pay record: a worker
// of a cooperative under conventional pay declares the larger of his conventional and his
// actual taxable pay; from 2015 a sports or entertainment worker declares the reduced taxable
// pay of the payslip's other data, unless his worker type (which only his record's
// qualification gives) keeps the payslip's own, so that the larger of the two is taken when it
// can.
core::Dec imponibileBustaDelRecord(const char* parametri, const char* persona, const char* busta) {
    const core::Dec imponibile = pds::dec(busta, bu::BU_IMPONIBILE_CONTRIBUTI);
    if (*pds::posto(persona, dp::DIP_TIPO_DIPENDENTE) == 'D' &&
        *pds::posto(persona, dp::DIP_REGIME_COOPERATIVA) == 'S')
        return std::max(pds::dec(busta, bu::BU_IMPONIBILE_MASSIMALE), imponibile);
    if (annoParametri(parametri) < ANNO_DAL_QUALE_SPORT_SPETTACOLO ||
        *pds::posto(persona, dp::DIP_SPETTACOLO) != 'S')
        return imponibile;
    Buffer altri = buffer();
    if (lf::fnLAVAccessoAltriDatiBustaW32(busta, altri.data(), lf::MODO_LEGGI, 0) != 0)
        return imponibile;
    char categoria[2];
    sbCodiceOPredefinito(pds::posto(persona, dp::DIP_CATEGORIA),
                         pds::posto(altri.data(), pds::abuste::AB_CATEGORIA), categoria);
    if (fnIsCategoriaSpettacoloSport(persona, categoria) == 0) return imponibile;
    const core::Dec ridotto = pds::dec(altri.data(), pds::abuste::AB_IMPONIBILE_RIDOTTO);
    const std::string_view propria(pds::posto(persona, dp::DIP_CATEGORIA), 2);
    return propria == "SP" || propria == "SE" || propria == "SF" ? std::max(ridotto, imponibile)
                                                                 : ridotto;
}

// The month's main payslip takes the taxable pay of the month's termination payslips into its
// pay record.
bool prendeBusteCessazione(const char* parametri, const char* busta) {
    const char genere = *pds::posto(busta, bu::BU_GENERE);
    return pds::intero(busta, bu::BU_NUMERO) == 0 &&
           (genere == 'B' || (genere == 'A' && *pds::posto(busta, bu::BU_BASE_N) == 'N' &&
                              fnEsisteBustaBaseAzienda(busta, aziendaParametri(parametri)) == 0));
}

// The taxable pay of the employee's payslips of the month that the computation declares (kinds
// A and B with an INPS position, of the run's position when it has one), summed as his pay
// record sums it: each base payslip's own, and, when the month's main payslip is among them,
// the termination payslips' (kinds C, I and L with a position).
core::Dec imponibileMeseDipendente(const char* parametri, const char* persona) {
    const int anno = annoParametri(parametri), mese = meseParametri(parametri);
    const int dipendente = pds::intero(persona, dp::DIP_NUMERO);
    core::Dec totale, cessazione;
    bool conCessazione = false;
    isam::ArchivioAperto buste("buste", 'r', 'm');
    if (!buste) return totale;
    Buffer b = buffer(buste.lunghezzaRecord());
    *pds::posto(b.data(), bu::BU_TIPO) = 'B';
    pds::setIntero(b.data(), bu::BU_ANNO, anno);
    pds::setIntero(b.data(), bu::BU_DIPENDENTE, dipendente);
    pds::setIntero(b.data(), bu::BU_MESE, mese);
    *pds::posto(b.data(), bu::BU_GENERE) = 'A';
    pds::setIntero(b.data(), bu::BU_NUMERO, 0);
    for (int rc = buste.leggiDaChiave(b); rc == 0; rc = buste.leggiSuccessivo(b)) {
        const char* p = b.data();
        if (*pds::posto(p, bu::BU_TIPO) != 'B' || pds::intero(p, bu::BU_ANNO) != anno ||
            pds::intero(p, bu::BU_DIPENDENTE) != dipendente || pds::intero(p, bu::BU_MESE) != mese)
            break;
        const char genere = *pds::posto(p, bu::BU_GENERE);
        if ((genere == 'C' || genere == 'I' || genere == 'L') && fnHaPosizioneINPSBusta(p) == 1)
            cessazione += pds::dec(p, bu::BU_IMPORTO_CESSAZIONE);
        if ((genere == 'A' || genere == 'B') && fnHaPosizioneINPSBusta(p) != 0 &&
            fnIsPosizioneINPSBustaDiversa(parametri, p) == 0) {
            totale += imponibileBustaDelRecord(parametri, persona, p);
            conCessazione = conCessazione || prendeBusteCessazione(parametri, p);
        }
    }
    return conCessazione ? totale + cessazione : totale;
}

// A payslip whose companion records cannot be read is set aside with a warning: declaring the
// employee from his other payslips, or as an employee without a payslip, would be wrong.
// The file run names him among the workers not exported.
void avvisoBustaIlleggibile(const char* parametri, const char* persona, const char* busta,
                            const char* dati, int errore) {
    const int azienda = aziendaParametri(parametri);
    fnScriviRigaReport(azienda, fnRigaDipendenteReport(persona).c_str(), 1);
    const std::string riga = fmt::format(
        "la busta {}{:<2d} del mese {:2d}/{:4d} non e' stata elaborata: errore <{}> in lettura "
        "{}.",
        *pds::posto(busta, bu::BU_GENERE), pds::intero(busta, bu::BU_NUMERO),
        pds::intero(busta, bu::BU_MESE), pds::intero(busta, bu::BU_ANNO), errore, dati);
    fnScriviRigaReport(azienda, riga.c_str(), 0);
    sbRegistraDipendenteNonDenunciato(parametri, persona, busta,
                                      fmt::format("errore <{}> in lettura {}", errore, dati));
}

// A payslip whose INPS position the company does not have cannot be declared: without the
// position the worker would be left out of the company's declaration in silence.
void avvisoPosizioneAssente(const char* parametri, const char* persona, const char* busta) {
    const int azienda = aziendaParametri(parametri);
    const char genere = *pds::posto(busta, bu::BU_GENERE);
    const bool base = genere == 'A' || genere == 'B';
    const long numero = pds::intero(busta, base ? bu::BU_POSIZIONE_INPS : bu::BU_NUMERO_POSIZIONE);
    const std::string mancante = fmt::format(
        "l'azienda {:04d} non ha la posizione INPS n. {} indicata nella busta "
        "(contratto {:.2})",
        azienda, numero, pds::testo(busta, bu::BU_CONTRATTO));
    sbAvvisoBustaDipendente(
        azienda, persona, busta,
        fmt::format("non e' stata elaborata: {}; il lavoratore non e' denunciato per questa busta.",
                    mancante));
    sbRegistraDipendenteNonDenunciato(parametri, persona, busta, mancante);
}

// A worker left out for the whole month is kept among those the computation did not declare
// under no payslip of his own (kind blank, number 0), so that the file run names him.
void registraMeseNonDenunciato(const char* parametri, const char* persona,
                               std::string_view mancante) {
    Buffer nessuna = buffer(pds::buste::tracciato.lunghezza);
    *pds::posto(nessuna.data(), bu::BU_GENERE) = ' ';
    pds::setIntero(nessuna.data(), bu::BU_NUMERO, 0);
    sbRegistraDipendenteNonDenunciato(parametri, persona, nessuna.data(), mancante);
}

// A negative taxable pay of the month has no pay behind the weeks and the credit it would
// declare: the worker is not declared, the report says why and the file run names him.
void erroreImponibileNegativo(const char* parametri, const char* persona, core::Dec imponibile) {
    sbAvvisoDipendente(
        aziendaParametri(parametri), persona,
        fmt::format("errore: l'imponibile contributivo del mese e' negativo ({}): le buste del "
                    "mese non sono state elaborate e il lavoratore non e' denunciato.",
                    imponibile.testo(2)));
    registraMeseNonDenunciato(
        parametri, persona,
        fmt::format("imponibile contributivo del mese negativo ({})", imponibile.testo(2)));
}

void avvisoMemoriaInsufficiente(const char* parametri, const char* persona) {
    const int azienda = aziendaParametri(parametri);
    fnScriviRigaReport(azienda, fnRigaDipendenteReport(persona).c_str(), 1);
    fnScriviRigaReport(
        azienda, "le buste paga del mese non sono state elaborate: memoria insufficiente.", 0);
}

// From 2015 the week groups of a sports or entertainment worker's week-data records are
// cleared: his weeks are declared in the entertainment sections, whose days of the period may
// not exceed the days his pay record declares. His ordinary-pay row lies under his pay-data
// record, so that record gives the row's key.
void azzeraSettimaneSportSpettacolo(const char* parametri, const char* record) {
    const int azienda = aziendaParametri(parametri);
    Buffer teleR = buffer();
    if (fnAccessoRecordTeleR(azienda, record, teleR.data(), 'C', ACCESSO_LEGGI) == 0) {
        sbAzzeraSettimaneRecord(teleR.data());
        fnAccessoRecordTeleR(azienda, record, teleR.data(), 'C', ACCESSO_SCRIVI);
        Buffer teleP = buffer();
        if (fnAccessoRecordTeleP(azienda, record, teleP.data(), 'C', ACCESSO_LEGGI) == 0)
            sbAggiornaTeleSO(azienda, teleR.data(), teleP.data());
    }
    for (int n = 1; fnEsisteRecordTeleR(azienda, record, "RP", n, teleR.data()) == 1; ++n) {
        sbAzzeraSettimaneRecord(teleR.data());
        fnAccessoRecordTeleRAnno(azienda, record, teleR.data(), 'P', n, ACCESSO_SCRIVI);
    }
}

}  // namespace

int fnElaboraBustaLavoratore(char* parametri, const char* recordAzienda, int sezione,
                             int mteleHandle, const char* persona, const char* datiSupplementari,
                             char* busta, const char* altriDati, int* sequenza, const char* causali,
                             const char* nuovoConguaglio, const char* sbuste, int mascheraModuli) {
    if (sezione != SEZIONE_DIPENDENTI)
        return fnCompilaRecordCollaboratoreBusta(parametri, mteleHandle, persona, busta, sequenza);
    // The payslip's steps ask for the worker's day classes and pay-item definitions several
    // times.
    MemoriaClassiGiorno classiGiorno;
    MemoriaCausali causaliLette;
    MemoriaRapportoBusta rapporto(busta, nuovoConguaglio);
    MemoriaPosizioneBusta posizioneBusta(busta);
    sbAzzeraIndicatoriSezioni();
    Buffer lavoratore = buffer();
    char* r = lavoratore.data();
    if (labor::svc4::fnLAVAzzeraBufferConLimiteW32(r, LUNGHEZZA_RECORD, LAYOUT_MTELE) != 0)
        return 1;
    copia(pds::posto(r, mt::MT_TIPO), "DC", 2);
    pds::setIntero(r, mt::MT_MESE, meseParametri(parametri));
    pds::setIntero(r, mt::MT_ANNO, annoParametri(parametri));
    Buffer posizione = buffer(LUNGHEZZA_POSIZIONE_INPS);
    if (fnLeggiPosizioneINPS_BustaInLavoro(aziendaParametri(parametri), busta, posizione.data()) <=
        0)
        return 1;
    sbImpostaPosizioneINPSRecord(parametri, r, posizione.data());
    copia(pds::posto(r, mt::MT_LAVORATORE), pds::posto(persona, dp::DIP_CODICE_LAVORATORE),
          mt::MT_LAVORATORE.lunghezza);
    pds::setIntero(r, mt::MT_PROGRESSIVO, *sequenza);
    copia(pds::posto(r, mt::MT_COGNOME), pds::posto(persona, dp::DIP_COGNOME),
          dp::DIP_COGNOME.lunghezza);
    copia(pds::posto(r, mt::MT_NOME), pds::posto(persona, dp::DIP_NOME), mt::MT_NOME.lunghezza);
    std::fill_n(fnIndicatoriRecordLavoratore(), 4, 'S');
    if (fnCercaRecordMteleLavoratore(r, parametri, mteleHandle, busta, nuovoConguaglio, persona,
                                     datiSupplementari) < 0) {
        // The worker's record of the month cannot be told apart from his other ones: the
        // payslip's qualification or contribution type cannot be read.
        const std::string mancante =
            fmt::format("la qualifica n. {} della busta o il suo tipo contribuzione non si leggono",
                        pds::intero(busta, bu::BU_QUALIFICA));
        sbAvvisoBustaDipendente(
            aziendaParametri(parametri), persona, busta,
            fmt::format("non e' stata elaborata: {}; il lavoratore non e' denunciato per questa "
                        "busta.",
                        mancante));
        sbRegistraDipendenteNonDenunciato(parametri, persona, busta, mancante);
        return 1;
    }
    sbQuotaOrariaRBuste(recordAzienda, persona, busta);
    if (fnCompilaDatiLavoratoreMese(parametri, recordAzienda, persona, datiSupplementari, busta,
                                    altriDati, nuovoConguaglio, causali, r,
                                    MODO_DATI_LAVORATORE_BUSTA, mascheraModuli) != 0)
        return 1;
    // The pay-treatment type, from the sector table of the payslip's qualification.
    {
        Buffer qualifica = buffer(LUNGHEZZA_RECORD_QUALIFICA);
        if (fnPreparaDatiQualifica(busta, nuovoConguaglio, qualifica.data()) == 1)
            fnTipoTrattamentoRetributivo(parametri, persona, r, busta, qualifica.data());
    }
    // Payslips of option N were set aside by the payslip walk; option S marks the record.
    if (fnVerificaCampiBustaOpzioneS(persona, causali) == 1) *pds::posto(r, mt::MT_OPZIONE_S) = 'S';
    int contatore = 0;
    sbMappaCausaliBusta(parametri, recordAzienda, persona, datiSupplementari, busta, altriDati,
                        nuovoConguaglio, causali, 0, r, &contatore, mascheraModuli);
    if (fnCompilaRecordTeleP(parametri, recordAzienda, persona, datiSupplementari, busta,
                             mteleHandle, r, causali, nuovoConguaglio, sbuste, mascheraModuli) != 0)
        return 1;
    // The CIG items of a base payslip that no authorised event covers are reported.
    if (*pds::posto(busta, bu::BU_GENERE) == 'B' || *pds::posto(busta, bu::BU_BASE_N) == 'N') {
        char percorsoEvCigBs[1024];
        if (fnPathArchivioEvCigBs(aziendaParametri(parametri), percorsoEvCigBs,
                                  sizeof percorsoEvCigBs) > 0)
            sbAvvisoCausaliBusta(aziendaParametri(parametri), percorsoEvCigBs, persona, busta,
                                 causali);
    }
    // A payslip of option S carries no pay of its own.
    if (*pds::posto(r, mt::MT_OPZIONE_S) != 'S' &&
        fnCostruisciDatiRetributiviLavoratore(
            parametri, recordAzienda, persona, datiSupplementari, busta, altriDati, nuovoConguaglio,
            sbuste, r, nullptr, nullptr, nullptr, nullptr, causali, mascheraModuli) != 0)
        return 1;
    // The payslip's reliefs and the contributions of its position.
    sbElaboraSgraviEContributi(parametri, r, recordAzienda, persona, datiSupplementari, busta,
                               nuovoConguaglio);
    // The pay records of the earlier periods the payslip corrects, with their CIG weeks; the
    // section flags they switch on join the payslip's.
    {
        char periodi[NUMERO_INDICATORI_SEZIONE];
        sbComponiIndicatoriSezioni(periodi);
        sbCostruisciRecordPeriodiPrecedenti(periodi, parametri, recordAzienda, persona, busta,
                                            altriDati, causali, mteleHandle, r);
        for (int k = 0; k < NUMERO_INDICATORI_SEZIONE; ++k)
            if (periodi[k] == 'S') sbImpostaIndicatoreSezione(k);
    }
    // The assisted part-time event of the month's base payslip with a "BONUSP" item, in the
    // weeks its period closes, once the pay records of the month and of the earlier periods are
    // written. Only the base payslip declares it, as in the daily calendar: an additional payslip
    // over the same period would add the period's lost pay a second time.
    if (*pds::posto(busta, bu::BU_GENERE) == 'B')
        sbImpostaEventoPTA_TeleR(parametri, recordAzienda, mteleHandle, r, persona,
                                 datiSupplementari, busta, altriDati, causali);
    if (annoParametri(parametri) >= ANNO_DAL_QUALE_SPORT_SPETTACOLO &&
        fnIsTipoLavoratoreSportSpettacolo(r) != 0)
        azzeraSettimaneSportSpettacolo(parametri, r);
    // The caps of the absence and CIG event amounts of the worker's "RC" records.
    fnQuadraImportiEventiECigTeleR(parametri, r);
    // From April 2021 the cap of the worker's UniEmens-CIG totals and the worked days of his 'U'
    // calendar, before his record is written.
    if (fnIsDaAprile2021(parametri) == 1) {
        for (char tipo : {'C', 'P'})
            fnQuadraImportiCigUnicig(parametri, r, tipo);
        sbGiorniLavoratiUnicig(parametri, r);
    }
    char indicatori[NUMERO_INDICATORI_SEZIONE];
    sbComponiIndicatoriSezioni(indicatori);
    if (fnScriviRecordTeleRSezioni(indicatori, r, parametri) != 0) return 1;
    if (fnScriviRecord(mteleHandle, r, "mtele") != 0) return 1;
    *sequenza = pds::intero(r, mt::MT_PROGRESSIVO);
    return 0;
}

int fnElaboraBusteLavoratore(char* parametri, const char* recordAzienda, int sezione,
                             int mteleHandle, const char* persona, const char* datiSupplementari,
                             uint32_t finestraProgresso, int* sequenza, int mascheraModuli) {
    std::unique_ptr<char, void (*)(void*)> sbuste(
        static_cast<char*>(base::KalGlobalMalloc(lf::LUNGHEZZA_RECORD_SBUSTE)),
        base::KalGlobalFree);
    if (!sbuste) {
        avvisoMemoriaInsufficiente(parametri, persona);
        return BUSTE_SCARTATE;
    }
    isam::ArchivioAperto buste("buste", 'r', 'm');
    if (!buste) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", buste.errore(), "buste");
        return BUSTE_ARCHIVIO_ASSENTE;
    }
    const bool dipendenti = sezione == SEZIONE_DIPENDENTI;
    const int anno = annoParametri(parametri), mese = meseParametri(parametri);
    const int dipendente = pds::intero(persona, dp::DIP_NUMERO);
    Buffer b = buffer(buste.lunghezzaRecord());
    *pds::posto(b.data(), bu::BU_TIPO) = 'B';
    pds::setIntero(b.data(), bu::BU_ANNO, anno);
    pds::setIntero(b.data(), bu::BU_DIPENDENTE, dipendente);
    pds::setIntero(b.data(), bu::BU_MESE, dipendenti ? mese : 1);
    *pds::posto(b.data(), bu::BU_GENERE) = 'A';
    pds::setIntero(b.data(), bu::BU_NUMERO, 0);
    if (dipendenti) {
        const core::Dec imponibile = imponibileMeseDipendente(parametri, persona);
        if (imponibile.segno() < 0) {
            erroreImponibileNegativo(parametri, persona, imponibile);
            return BUSTE_SCARTATE;
        }
    }
    Buffer altri = buffer(), causali = buffer(), nuovoConguaglio = buffer();
    int esito = BUSTE_NESSUNA_PRESA;
    for (int rc = buste.leggiDaChiave(b); rc == 0; rc = buste.leggiSuccessivo(b)) {
        const char* p = b.data();
        if (*pds::posto(p, bu::BU_TIPO) != 'B' || pds::intero(p, bu::BU_ANNO) > anno ||
            pds::intero(p, bu::BU_DIPENDENTE) != dipendente ||
            (dipendenti && pds::intero(p, bu::BU_MESE) != mese))
            break;
        const char genere = *pds::posto(p, bu::BU_GENERE);
        if (genere != 'A' && genere != 'B') continue;
        if (!dipendenti) {
            // A collaborator's payslips of the whole year are read: those with a position and
            // paid for the month are declared.
            if (fnHaPosizioneINPSCollaboratore(p) == 0 ||
                fnBustaCollaboratoreDelMese(parametri, p) == 0)
                continue;
            // A payslip whose companion records cannot be read is set aside with a warning, as
            // an employee's is.
            int errore = 0;
            const char* dati = nullptr;
            if ((errore = lf::fnLAVAccessoAltriDatiBustaW32(p, altri.data(), lf::MODO_LEGGI, 0)) !=
                0)
                dati = "degli altri dati";
            else if ((errore = lf::fnLAVLeggiRecordCausaleW32(p, causali.data(), lf::MODO_LEGGI,
                                                              0)) != 0)
                dati = "delle voci";
            else if ((errore = lf::fnLAVAccessoDatiNuovoConguaglioW32(p, nuovoConguaglio.data(),
                                                                      lf::MODO_LEGGI, 0)) != 0)
                dati = "dei dati del nuovo conguaglio";
            if (dati != nullptr) {
                sbAvvisoBustaCollaboratore(
                    aziendaParametri(parametri), persona, p,
                    fmt::format("non e' stata elaborata: errore <{}> in lettura {}.", errore,
                                dati));
                sbRegistraCollaboratoreNonDenunciato(
                    parametri, persona, p, fmt::format("errore <{}> in lettura {}", errore, dati));
                esito = BUSTE_SCARTATE;
                continue;
            }
            sbMostraProgressoComposto(
                finestraProgresso, " | |Coll.   [{:04d}]  [{:20.20}] [{:20.20}]|", dipendente,
                pds::testo(persona, dp::DIP_COGNOME), pds::testo(persona, dp::DIP_NOME));
            esito = BUSTE_PRESE;
            if (fnElaboraBustaLavoratore(parametri, recordAzienda, sezione, mteleHandle, persona,
                                         datiSupplementari, b.data(), altri.data(), sequenza,
                                         causali.data(), nuovoConguaglio.data(), sbuste.get(),
                                         mascheraModuli) != 0)
                break;
            ++*sequenza;
            continue;
        }
        struct Lettura {
            int errore;
            const char* dati;
        };
        const Lettura letture[] = {
            {lf::fnLAVAccessoAltriDatiBustaW32(p, altri.data(), lf::MODO_LEGGI, 0),
             "degli altri dati"},
            {lf::fnLAVLeggiRecordCausaleW32(p, causali.data(), lf::MODO_LEGGI, 0), "delle voci"},
            {lf::fnLAVAccessoDatiNuovoConguaglioW32(p, nuovoConguaglio.data(), lf::MODO_LEGGI, 0),
             "dei dati del nuovo conguaglio"},
            {lf::fnLAVAccessoDatiArchivioSBusteW32(p, sbuste.get(), lf::MODO_LEGGI_ESTESO, 0),
             "dei dati S"},
        };
        const auto illeggibile = std::find_if(std::begin(letture), std::end(letture),
                                              [](const Lettura& l) { return l.errore != 0; });
        if (illeggibile != std::end(letture)) {
            avvisoBustaIlleggibile(parametri, persona, p, illeggibile->dati, illeggibile->errore);
            esito = BUSTE_SCARTATE;
            continue;
        }
        if (fnVerificaCampiBustaOpzioneN(persona, causali.data()) == 1) {
            esito = BUSTE_SCARTATE;
            continue;
        }
        if (fnHaPosizioneINPSBusta(p) == 0) {
            // The payslip carries no position (nor did the employee's record when it was
            // computed): it is not declared, and the report says so.
            sbAvvisoBustaDipendente(aziendaParametri(parametri), persona, p,
                                    "non indica una posizione INPS: il lavoratore non e' "
                                    "denunciato per questa busta.");
            continue;
        }
        {
            Buffer posizione = buffer(LUNGHEZZA_POSIZIONE_INPS);
            if (fnLeggiPosizioneINPS_Busta(aziendaParametri(parametri), p, posizione.data()) <= 0) {
                avvisoPosizioneAssente(parametri, persona, p);
                esito = BUSTE_SCARTATE;
                continue;
            }
        }
        if (fnIsPosizioneINPSBustaDiversa(parametri, p) != 0) {
            esito = BUSTE_SCARTATE;
            continue;
        }
        sbMostraProgressoComposto(finestraProgresso, " | |Dip.    [{:04d}]  [{:20.20}] [{:20.20}]|",
                                  dipendente, pds::testo(persona, dp::DIP_COGNOME),
                                  pds::testo(persona, dp::DIP_NOME));
        esito = BUSTE_PRESE;
        if (fnElaboraBustaLavoratore(parametri, recordAzienda, sezione, mteleHandle, persona,
                                     datiSupplementari, b.data(), altri.data(), sequenza,
                                     causali.data(), nuovoConguaglio.data(), sbuste.get(),
                                     mascheraModuli) != 0)
            break;
        ++*sequenza;
    }
    return esito;
}

bool fnGuastoFermaCalcolo(int errore) {
    return errore == isam::EPIENO || errore == isam::ESOLALETTURA || errore == isam::EPERMESSO;
}

int fnCalcolaDenunceIndividuali(char* parametri, const char* recordAzienda, int sezione,
                                const char* primoLavoratore, uint32_t finestraProgresso,
                                int mascheraModuli) {
    const bool dipendenti = sezione == SEZIONE_DIPENDENTI;
    const int azienda = aziendaParametri(parametri);
    const int anno = annoParametri(parametri);
    fnCreaArchivioLavTmp();
    const std::string percorsoPersone =
        fmt::format("/usr/{}/{:04d}/dip", dipendenti ? "pag" : "sub", azienda);
    const std::string percorsoDipa = fmt::format("/usr/pag/{:04d}/dipa", azienda);
    int esito = 0;
    const long guastiPrima = isam::guastiArchivi();
    {
        isam::ArchivioAperto persone(percorsoPersone, 'r', 'm');
        isam::ArchivioAperto mtele(percorsoArchivioLav(azienda, "mtele"), 'u', 'm');
        if (!persone) {
            mostraErroreArchivio("Errore <%d> in apertura archivio: %s", persone.errore(),
                                 percorsoPersone);
            esito = 1;
        } else if (!mtele) {
            mostraErroreArchivio("Errore <%d> in apertura archivio: %s", mtele.errore(), "mtele");
            esito = 1;
        } else if (persone.selezionaChiave(dp::CHIAVE_LAVORATORE) == 0) {
            Buffer persona = buffer(persone.lunghezzaRecord());
            Buffer supplementari = buffer();
            *pds::posto(persona.data(), dp::DIP_TIPO) = 'A';
            pds::setIntero(persona.data(), dp::DIP_ANNO, anno);
            std::fill_n(pds::posto(persona.data(), dp::DIP_CODICE_LAVORATORE),
                        dp::DIP_CODICE_LAVORATORE.lunghezza, ' ');
            if (primoLavoratore != nullptr)
                copia(pds::posto(persona.data(), dp::DIP_CODICE_LAVORATORE), primoLavoratore,
                      dp::DIP_CODICE_LAVORATORE.lunghezza);
            pds::setIntero(persona.data(), dp::DIP_NUMERO, 0);
            std::string lavoratorePrecedente;
            int sequenza = 1;
            for (int rc = persone.leggiDaChiave(persona);
                 rc == 0 && *pds::posto(persona.data(), dp::DIP_TIPO) == 'A' &&
                 pds::intero(persona.data(), dp::DIP_ANNO) == anno;
                 rc = persone.leggiSuccessivo(persona)) {
                // The records a person's step reads again and again (his master and cards, the
                // shared tables) are read once for the step while no change of their archive is
                // counted, and read afresh for the next person.
                const labor::AmbitoLettureBusta letture;
                const char* p = persona.data();
                const int dipendente = pds::intero(p, dp::DIP_NUMERO);
                if (dipendenti &&
                    (fnIsCodiceDip1550Valorizzato(p) != 0 ||
                     *pds::posto(p, dp::DIP_CLASSE_LAVORATORE) == STATO_SOLO_CON_BUSTE) &&
                    !haBustaNellAnno(anno, dipendente))
                    continue;
                const std::string lavoratore(pds::testo(p, dp::DIP_CODICE_LAVORATORE));
                if (primoLavoratore != nullptr &&
                    lavoratore !=
                        std::string_view(primoLavoratore, dp::DIP_CODICE_LAVORATORE.lunghezza))
                    break;
                if (lavoratore != lavoratorePrecedente) {
                    lavoratorePrecedente = lavoratore;
                    sequenza = 1;
                }
                if (dipendenti && lf::fnLAVAccessoAnagraficaSupplementareDipendentiExW32(
                                      percorsoDipa.c_str(), supplementari.data(), anno, dipendente,
                                      lf::MODO_LEGGI, 1) != 0)
                    continue;
                pds::setIntero(parametri, pds::parametri::PAR_DIPENDENTE, dipendente);
                // Whether the fixed-term additional ASpI contribution applies to the employee,
                // from January to the declaration month, for the relief rates of his payslips.
                if (dipendenti)
                    sbImpostaAspiTempoDeterminato(
                        azienda, anno, dipendente,
                        fnIsContributoAddizionaleAspiTD(azienda, anno, dipendente,
                                                        pds::data(p, dp::DIP_DATA_ASSUNZIONE), 1,
                                                        meseParametri(parametri)));
                // The CIG events met in the employee's payslips, with the code the declaration
                // gives them, from which his week records take the pay each event made him lose.
                const bool eventiCig = dipendenti && fnIsPeriodoDaMarzo2017(parametri) == 1;
                if (eventiCig)
                    fnCreaArchivioTemporaneo("evcigtmp", pds::evcigtmp::tracciato.lunghezza);
                int risultato =
                    fnElaboraBusteLavoratore(parametri, recordAzienda, sezione, mtele.handle(), p,
                                             dipendenti ? supplementari.data() : nullptr,
                                             finestraProgresso, &sequenza, mascheraModuli);
                // An employee of the company without a payslip of the month is declared from
                // his reference payslip.
                if (dipendenti && risultato == BUSTE_NESSUNA_PRESA)
                    risultato = fnElaboraDipendenteSenzaBustaMese(
                        parametri, recordAzienda, mtele.handle(), p, supplementari.data(),
                        &sequenza, mascheraModuli);
                if (eventiCig) sbCancellaArchivioTemp("evcigtmp");
                if (risultato < 0) {
                    // The person's payslips could not be read: the rest of the section is not
                    // declared.
                    esito = 1;
                    break;
                }
                if (isam::guastiArchivi() != guastiPrima &&
                    fnGuastoFermaCalcolo(isam::ultimoGuastoArchivi())) {
                    // Every later write would fail as well: the company stops here.
                    esito = 1;
                    break;
                }
            }
        }
    }
    sbStampaListaEventiCig(azienda);
    sbSegnalaConguagliCigSenzaCausale(azienda);
    sbSvuotaArchivioTemp("evcigtm2");
    sbStampaListaEventiSolidarieta(azienda);
    sbStampaListaTabelleSolidarieta(azienda, annoParametri(parametri));
    // The posted codes' list ends with the company; its archive stays for the next one.
    sbChiudiArchivioCodiciPostati();
    for (char motivo : motiviLista)
        sbStampaElencoLavTmp(azienda, motivo);
    sbSvuotaArchivioTemp("lav_tmp");
    // December 2015 only: the month's L810 recoveries of a worker hired on a fixed term and kept
    // on go from the fixed-term record to the open-ended one.
    if (annoParametri(parametri) == 2015 && meseParametri(parametri) == 12 &&
        sbSpostaVociL810(parametri) != 0)
        esito = 1;
    // The pending renewal items "$nnn" of the month take their final codes M701-M709.
    fnM7XX_ConvertiVociPendenti(parametri);
    // Last, the final renewal items left with nothing to declare.
    sbPuliziaTeleRvM7(parametri);
    return esito;
}

}  // namespace kal::filing
