/*
 * Walks the company's employee archive for two jobs: counting the workforce of one month for one
 * INPS registration number, and posting the yearly contribution of employees held in the records
 * of the year before. Both walks start from kind 'A', a year and a blank worker code, and read on
 * until the kind or the year changes. The count tests plain fields first and goes to other
 * archives later, while leavers counted as substituted are recorded along the way. Payslip scans
 * hand their findings back through a context structure, and their visitors answer FERMA or
 * CONTINUA. The posting lends the caller's parameter record to one employee at a time.
 */
#include "filing_engine/company_items/forza_aziendale.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/posizioni_inps.hpp"
#include "filing_engine/company_items/dipendenti_sostituiti.hpp"
#include "filing_engine/posting/verifiche_lavoratore.hpp"
#include "filing_engine/posting/voci_sospensione_annuali.hpp"
#include "filing_engine/run/parametri_mensilizzazione.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/inps.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/campi.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"
#include "platform/labor/svc5.hpp"

namespace kal::filing {

namespace {

constexpr int FERMA = 2, CONTINUA = 1;
constexpr char BUSTA_RAPPORTO_CORRENTE = '5';
constexpr int LUNGHEZZA_RECORD = 2048;

namespace dp = pds::dip;

int annoData(const char* campo) {
    return core::dataDaNumero(core::caricaInt32(campo)).anno;
}

// The employee of the year before is one for the yearly contribution of `anno`.
bool daContributoAnnuale(const char* r, int anno) {
    // Being hired in the contribution year itself already excludes: for 2024, a hire on 31
    // December 2023 passes and one on 1 January 2024 does not.
    if (annoData(pds::posto(r, dp::DIP_DATA_ASSUNZIONE)) >= anno) return false;
    // Zero means no termination, so the year is compared only when a date is there. For 2024, a
    // termination in 2023 or earlier excludes the employee, while one in January 2024 keeps him.
    if (pds::data(r, dp::DIP_DATA_CESSAZIONE) != 0 &&
        annoData(pds::posto(r, dp::DIP_DATA_CESSAZIONE)) < anno)
        return false;
    return *pds::posto(r, dp::DIP_CONTRIBUTO_ANNUALE) == 'S';
}

constexpr int LAYOUT_QUALIFICA = 50;
constexpr int LUNGHEZZA_RECORD_POSIZIONE = 2048;

bool spazi(const char* campo, int lunghezza) {
    // NUL bytes count as blanks too, so a field left at zero passes like one padded with spaces.
    return std::all_of(campo, campo + lunghezza, [](char c) { return c == ' ' || c == '\0'; });
}

// An empty `busta` after the scan means that no payslip was met; the caller relies on this.
struct ScansioneBuste {
    std::vector<char> busta;
};

// Keeps the first payslip of the scan.
int visitaPrimaBusta(char* busta, void* contesto) {
    auto* s = static_cast<ScansioneBuste*>(contesto);
    // The bytes are copied so that the payslip can be read after the scan has returned, whatever
    // becomes of the scan's own buffer.
    s->busta.assign(busta, busta + pds::buste::tracciato.lunghezza);
    return FERMA;
}

// The company number is padded to four digits: company 12 and archive "dip" give
// /usr/pag/0012/dip.
std::string percorsoPaghe(int azienda, const char* archivio) {
    return fmt::format("/usr/pag/{:04d}/{}", azienda, archivio);
}

// A leaver counted as substituted: a substitution number at 467 and either a termination in the
// month or later (status '3' or '5'), or status '6' without a payslip of his current employment
// in the month before.
bool sostituito(const char* r, int azienda, int anno, int mese) {
    if (pds::intero(r, dp::DIP_SOSTITUZIONE) == 0) return false;
    const char stato = *pds::posto(r, dp::DIP_CLASSE_LAVORATORE);
    // For a status other than '6' the master record alone decides; payslips are scanned just for
    // status '6'.
    if (stato != '6') {
        const int32_t cessazione = pds::data(r, dp::DIP_DATA_CESSAZIONE);
        // The first day of the month is included: for March 2024, a termination on 1 March counts
        // and one on 29 February does not.
        return cessazione != 0 && (stato == '3' || stato == '5') &&
               cessazione >= core::numeroGiorno(anno, mese, 1);
    }
    // The month before January is December of the previous year: 2024/1 looks at 2023/12.
    const int annoPrima = mese == 1 ? anno - 1 : anno, mesePrima = mese == 1 ? 12 : mese - 1;
    ContestoRapportoCorrente contesto{r};
    labor::files::fnLAVFunzioneStandardLetturaBusteExW32(
        percorsoPaghe(azienda, "buste").c_str(), annoPrima, mesePrima,
        pds::intero(r, dp::DIP_NUMERO), "AB", 0, mesePrima, ' ', 0, 0,
        fnVisitaBustaRapportoCorrente, &contesto);
    // The flag alone decides, not the scan's own result: if the visitor is handed no matching
    // payslip, it stays 0 and the leaver counts as substituted.
    return contesto.trovata == 0;
}

// Reads the master record again by year and employee number, and records the number and worker
// code taken from that reading. If the read fails, nothing is recorded and the walk goes on.
void registraSostituito(const char* r, int azienda, int anno) {
    std::vector<char> anagrafica(LUNGHEZZA_RECORD, '\0');
    if (labor::files::fnLAVAccessoAnagraficaDipendentiExW32(
            percorsoPaghe(azienda, "dip").c_str(), anagrafica.data(), anno,
            pds::intero(r, dp::DIP_NUMERO), labor::files::MODO_LEGGI, 0) != 0)
        return;
    fnAggiungiDipSost(pds::intero(anagrafica.data(), dp::DIP_NUMERO),
                      pds::posto(anagrafica.data(), dp::DIP_CODICE_LAVORATORE));
}

// The employee's position carries the registration number.
bool dellaPosizione(const char* r, int azienda, const char* posizioneInps) {
    // An employee without a position, or whose position cannot be read, belongs to no registration
    // number and is therefore not counted.
    if (fnHaPosizioneINPSDipendente(r) == 0) return false;
    std::vector<char> posizione(LUNGHEZZA_RECORD_POSIZIONE, '\0');
    if (fnLeggiPosizioneINPS_Dipendente(azienda, r, posizione.data()) <= 0) return false;
    // Compares the full length of the code field, so `posizioneInps` must hold at least that many
    // characters, padding included; no terminator is looked for.
    return std::memcmp(pds::posto(posizione.data(), pds::inps::IN_CODICE), posizioneInps,
                       static_cast<std::size_t>(pds::inps::IN_CODICE.lunghezza)) == 0;
}

// The worker type decides whether a counted employee is left out: 'T' is. Every read the type
// needs (qualification, supplementary data, contribution type of the employee's payslip of the
// month) must succeed; else the employee counts.
bool contaNellaForza(const char* r, int azienda, int anno, int mese) {
    const int codice = pds::intero(r, dp::DIP_QUALIFICA_301);
    // Without a qualification there is no worker type to work out, so the employee counts.
    if (codice == 0) return true;
    std::vector<char> qualifica(LUNGHEZZA_RECORD, '\0'), supplementari(LUNGHEZZA_RECORD, '\0');
    if (labor::svc4::LeggiArchivioLire_Euro(codice, 0, LAYOUT_QUALIFICA, "/usr/pag/base/tabqu",
                                            qualifica.data(), 0) <= 0)
        return true;
    const int numero = pds::intero(r, dp::DIP_NUMERO);
    if (labor::files::fnLAVAccessoAnagraficaSupplementareDipendentiExW32(
            percorsoPaghe(azienda, "dipa").c_str(), supplementari.data(), anno, numero,
            labor::files::MODO_LEGGI, 0) != 0)
        return true;
    ScansioneBuste scansione;
    labor::files::fnLAVFunzioneStandardLetturaBusteExW32(percorsoPaghe(azienda, "buste").c_str(),
                                                         anno, mese, numero, "AB", 0, mese, ' ', 0,
                                                         0, visitaPrimaBusta, &scansione);
    // Two characters with no terminator, which is why they are compared one by one or with an
    // explicit length.
    char contribuzione[2];
    if (scansione.busta.empty() || labor::svc5::fnLeggiTipoContribuzioneW32(
                                       scansione.busta.data(), 2, contribuzione, azienda, 0, 0) < 1)
        return true;
    char tipo = fnCodiceTipoQualifica(nullptr, supplementari.data(), qualifica.data());
    const int periodo = anno * 100 + mese;
    // From July 2022, contribution types G2 to G7 replace the worker type with 'P', so the
    // employee counts even if his qualification gave 'T'. With G3, period 202206 still follows the
    // qualification and 202207 does not.
    if (periodo >= 202207 && contribuzione[0] == 'G' && contribuzione[1] >= '2' &&
        contribuzione[1] <= '7')
        tipo = 'P';
    // Contribution type 94 counts whatever the worker type, but only after May 2011: in 201105 the
    // type still decides, from 201106 it no longer does.
    if (std::memcmp(contribuzione, "94", 2) == 0 && periodo > 201105) return true;
    return tipo != 'T';
}

// Called twice around each posting: first with the employee's numbers, then with zeros.
void impostaParametri(char* parametri, int dipendente, int primo, int secondo, int posizione) {
    pds::setIntero(parametri, pds::parametri::PAR_DIPENDENTE, dipendente);
    pds::setIntero(parametri, pds::parametri::PAR_LAVORO_1, primo);
    pds::setIntero(parametri, pds::parametri::PAR_LAVORO_2, secondo);
    pds::setIntero(parametri, pds::parametri::PAR_LAVORO_3, posizione);
}

}  // namespace

int fnVisitaBustaRapportoCorrente(char* busta, void* contesto) {
    auto* c = static_cast<ContestoRapportoCorrente*>(contesto);
    // Either test is enough, and the scan stops at the first match because the caller only asks
    // whether such a payslip exists. The master record in the context must stay alive until the
    // scan ends.
    if (labor::svc5::fnLicenziamentoRapportoCorrenteW32(c->anagrafica, busta) == 1 ||
        pds::lettera(busta, pds::buste::BU_STATO_RAPPORTO) == BUSTA_RAPPORTO_CORRENTE) {
        c->trovata = 1;
        return FERMA;
    }
    return CONTINUA;
}

int fnContaDipendentiForzaAziendale(int azienda, int anno, int mese, const char* posizioneInps,
                                    int* contatore) {
    const std::string percorso = percorsoPaghe(azienda, "dip");
    const int fd = isam::isamoo(percorso.c_str(), 'r', 'm');
    if (fd < 0) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", isam::get_iserrno(), percorso);
        return -1;
    }
    // The buffer has at least 2048 bytes even if the archive reports shorter records, so the field
    // offsets used on it stay inside.
    std::vector<char> record(
        static_cast<std::size_t>(std::max(isam::GetRecSize(fd), LUNGHEZZA_RECORD)), '\0');
    char* r = record.data();
    int contati = 0;
    // If the key cannot be selected, nothing is counted, but the archive is still closed below.
    if (isam::isamkey(fd, dp::CHIAVE_LAVORATORE) == 0) {
        pds::setLettera(r, dp::DIP_TIPO, 'A');
        pds::setIntero(r, dp::DIP_ANNO, anno);
        std::fill_n(pds::posto(r, dp::DIP_CODICE_LAVORATORE), dp::DIP_CODICE_LAVORATORE.lunghezza,
                    ' ');
        for (int rc = isam::isamrg(fd, r, 0); rc == 0 && pds::lettera(r, dp::DIP_TIPO) == 'A' &&
                                              pds::intero(r, dp::DIP_ANNO) == anno;
             rc = isam::isamrn(fd, r, 0)) {
            // Done before the workforce filters, so a leaver is recorded whatever his position,
            // and whether or not he is counted himself.
            if (sostituito(r, azienda, anno, mese)) registraSostituito(r, azienda, anno);
            // The tests on the record's own fields come first, which spares the payslip and
            // position reads for most rejected employees.
            if (*pds::posto(r, dp::DIP_CLASSE_LAVORATORE) != '7' ||
                !spazi(pds::posto(r, dp::DIP_VOCE_FONDO), dp::DIP_VOCE_FONDO.lunghezza) ||
                fnEsisteBustaDipendenteAnno(anno, mese, r, azienda) != 0 ||
                !dellaPosizione(r, azienda, posizioneInps))
                continue;
            if (contaNellaForza(r, azienda, anno, mese)) ++contati;
        }
    }
    // Adds to the caller's value instead of replacing it, so the caller must initialise it and may
    // sum several calls. A null pointer drops the count but keeps the recording of leavers.
    if (contatore != nullptr) *contatore += contati;
    return isam::isamcl(fd);
}

void sbElaboraCessatiAnnoPrecedente(char* parametri, const char* recordAzienda) {
    const int azienda = aziendaParametri(parametri);
    const int anno = annoParametri(parametri), mese = meseParametri(parametri);
    isam::ArchivioAperto dipendenti(fmt::format("/usr/pag/{:04d}/dip", azienda), 'r', 'm');
    // An archive that does not open, or whose key cannot be selected, ends the work with nothing
    // posted.
    if (!dipendenti || dipendenti.selezionaChiave(dp::CHIAVE_LAVORATORE) != 0) return;
    std::vector<char> record(static_cast<std::size_t>(dipendenti.lunghezzaRecord()), '\0');
    char* r = record.data();
    // Must come before the first field is set: in a shorter buffer, fields placed further on would
    // be written past its end.
    if (record.size() < LUNGHEZZA_RECORD) return;
    pds::setLettera(r, dp::DIP_TIPO, 'A');
    pds::setIntero(r, dp::DIP_ANNO, anno - 1);
    std::fill_n(pds::posto(r, dp::DIP_CODICE_LAVORATORE), dp::DIP_CODICE_LAVORATORE.lunghezza, ' ');
    pds::setIntero(r, dp::DIP_NUMERO, 0);
    // Worker codes already posted: a worker with several records in the year gets one
    // contribution.
    std::set<std::string> trattati;
    std::vector<char> mtele(LUNGHEZZA_RECORD, '\0');
    for (int rc = dipendenti.leggiDaChiave(record);
         rc == 0 && pds::lettera(r, dp::DIP_TIPO) == 'A' &&
         pds::intero(r, dp::DIP_ANNO) == anno - 1;
         rc = dipendenti.leggiSuccessivo(record)) {
        const std::string lavoratore(pds::posto(r, dp::DIP_CODICE_LAVORATORE),
                                     dp::DIP_CODICE_LAVORATORE.lunghezza);
        if (trattati.count(lavoratore) != 0 || !daContributoAnnuale(r, anno)) continue;
        if (fnCercaRecordMteleDC(azienda, anno, mese, nullptr, lavoratore.c_str(), 1,
                                 mtele.data()) != 0 ||
            fnPreparaRecordMteleDC(parametri, mtele.data(), r, nullptr) != 0)
            continue;
        // Entered only once the record is prepared, so if one record of a worker is passed over,
        // his next one is still tried.
        trattati.insert(lavoratore);
        impostaParametri(parametri, pds::intero(r, dp::DIP_NUMERO),
                         pds::intero(r, dp::DIP_CENTRO_COSTO), pds::intero(r, dp::DIP_SEDE_LAVORO),
                         pds::intero(r, dp::DIP_POSIZIONE_INPS));
        sbPostaContributoAnnuale(parametri, mtele.data(), recordAzienda, r, nullptr, nullptr);
        // Zeroed again so that neither the next employee nor the caller finds this employee's
        // numbers in the shared parameter record.
        impostaParametri(parametri, 0, 0, 0, 0);
    }
}

}  // namespace kal::filing
