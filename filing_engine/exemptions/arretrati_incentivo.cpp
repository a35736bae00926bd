/*
 * Computes a worker's arrears month by month in a private tele_r work record, where the month
 * number serves as group number, then folds the months into the year's single group of the
 * caller's record. fnVociArretratiIncentivo drives the run: it picks the recovery code, makes a
 * temporary archive of payslip copies, has each month computed and deletes the archive at the end.
 * sbQuotaAspiArretrati must run between the monthly computation and the folding, because it reads
 * the amounts of the first and fills a field that the second adds up.
 */
#include "filing_engine/exemptions/arretrati_incentivo.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/archives/gruppi_evento.hpp"
#include "filing_engine/archives/lista_lavoratori.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/report.hpp"
#include "filing_engine/employees/esoneri_gruppi.hpp"
#include "filing_engine/exemptions/esoneri_mese_arretrato.hpp"
#include "filing_engine/exemptions/finestre_esoneri.hpp"
#include "filing_engine/posting/copia_buste.hpp"
#include "filing_engine/posting/voci_informative_tele_rv.hpp"
#include "filing_engine/run/stato_calcolo.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/copia_buste.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

using core::Dec;

constexpr int LUNGHEZZA_LAVORO_TELE_R = 4096;
constexpr int LUNGHEZZA_CHIAVE_TELE_R = 38;
constexpr int LD = campi::LUNGHEZZA_DECIMALE_CAMPO;
constexpr int LUNGHEZZA_NOMINATIVO = 51;

constexpr const char* NOMI_MESI[] = {"Gennaio  ", "Febbraio ", "Marzo    ", "Aprile   ",
                                     "Maggio   ", "Giugno   ", "Luglio   ", "Agosto   ",
                                     "Settembre", "Ottobre  ", "Novembre ", "Dicembre "};

// Strips blanks and tabs at both ends. A string of blanks only becomes empty: the first search
// finds nothing and erases from position 0.
std::string senzaSpazi(std::string s) {
    const auto fine = s.find_last_not_of(" \t");
    s.erase(fine == std::string::npos ? 0 : fine + 1);
    const auto inizio = s.find_first_not_of(" \t");
    return inizio == std::string::npos ? std::string() : s.substr(inizio);
}

// Record fields have a fixed width and need no terminator, so the text is taken by length and cut
// at the first NUL before trimming.
std::string testo(const char* campo, int lunghezza) {
    std::string s(campo, static_cast<std::size_t>(lunghezza));
    s.erase(std::find(s.begin(), s.end(), '\0'), s.end());
    return senzaSpazi(s);
}

// The incentive's name in the report, by its recovery code.
const char* nomeIncentivo(const std::string& codice) {
    // An empty code is a valid case here: it is what the caller keeps when neither of its tests
    // assigns a code. Codes other than L527, such as L473 and L477, share the last name.
    if (codice == "L527") return "esonero contributivo percettori AdR";
    if (codice.empty()) return "incentivo per assunzione donne vittime di violenza";
    return "esonero 50% L.205/2017";
}

void scriviIntestazione(int azienda, const char* dipendente, const std::string& codice) {
    std::string nominativo =
        testo(pds::posto(dipendente, pds::dip::DIP_COGNOME), pds::dip::DIP_COGNOME.lunghezza) +
        " " + testo(pds::posto(dipendente, pds::dip::DIP_NOME), pds::dip::DIP_NOME.lunghezza);
    if (nominativo.size() > LUNGHEZZA_NOMINATIVO) nominativo.resize(LUNGHEZZA_NOMINATIVO);
    // Without a name the heading line ends at the employee code.
    const std::string messaggio =
        senzaSpazi(fmt::format("Per il dip. {:04d} {}",
                               pds::intero(dipendente, pds::dip::DIP_NUMERO),
                               senzaSpazi(nominativo))) +
        fmt::format(
            "\nnon e' stato possibile sviluppare il calcolo degli arretrati per i "
            "seguenti mesi, dell'{}, per assenza delle denunce Uniemens:",
            nomeIncentivo(codice));
    fnScriviMessaggioReport(azienda, messaggio.c_str());
}

}  // namespace

void sbQuotaAspiArretrati(const char* nome, const char* parametri, char* lavoro, int primoMese,
                          int anno) {
    if (nome == nullptr || parametri == nullptr || lavoro == nullptr) return;
    isam::ArchivioAperto a(env::KalGetEnv32("HOME") + "/" + nome, 'r', 'm');
    if (!a || a.lunghezzaRecord() < pds::copia_buste::CB_IMPORTO.fine()) return;
    int16_t chiavi = 0;
    isam::ais_indexinfo(a.handle(), &chiavi, 0);
    // The copies are read through the archive's last index, the one led by the worker key; with
    // fewer than two indexes that order does not exist and nothing is shared out.
    if (chiavi < 2 || a.selezionaChiave(chiavi - 1) != 0) return;
    const int azienda = pds::intero(parametri, pds::parametri::PAR_AZIENDA);
    std::vector<char> r(static_cast<std::size_t>(a.lunghezzaRecord()), '\0');
    // This points into the read buffer, so it first holds the starting key and then, after each
    // read, the key of the copy just read. The buffer must not be resized while it is in use.
    char* chiave = pds::posto(r.data(), pds::copia_buste::CB_CHIAVE_LAVORATORE);
    // The worker key of the copies: an mtele key, from the first month, blank position and worker.
    pds::setTesto(chiave, pds::mtele::MT_TIPO, "DC");
    pds::setIntero(chiave, pds::mtele::MT_MESE, primoMese);
    pds::setIntero(chiave, pds::mtele::MT_ANNO, anno);
    pds::setTesto(chiave, pds::mtele::MT_POSIZIONE, "");
    pds::setTesto(chiave, pds::mtele::MT_LAVORATORE, "");
    pds::setIntero(chiave, pds::mtele::MT_PROGRESSIVO, 0);
    for (int rc = a.leggiDaChiave(r); rc == 0; rc = a.leggiSuccessivo(r)) {
        const int m = pds::intero(chiave, pds::mtele::MT_MESE);
        const int oSesto = fnOffsetImportoEvento6(m);
        // A negative offset means that the month has no group in the work record, so the copy is
        // passed over.
        if (oSesto < 0) continue;
        const Dec disponibile = campi::decimale(lavoro, fnOffsetImportoEvento2(m));
        const Dec applicato = campi::decimale(lavoro, fnOffsetImportoEvento3(m));
        // No contributions available in the month: nothing of the amount is borne.
        if (disponibile.zero()) continue;
        // With 200 available and 50 applied the percentage is 25, so a copy of 40 bears 10. An
        // applied amount above the available one would give more than 100 and is cut to 100, so
        // that no share exceeds its copy.
        Dec percentuale = Dec::dividi(applicato * Dec::daIntero(100), disponibile);
        percentuale = std::min(percentuale, Dec::daIntero(100));
        const Dec importo = pds::dec(r.data(), pds::copia_buste::CB_IMPORTO);
        char quota[LD];
        Dec::dividi(importo * percentuale, Dec::daIntero(100)).salva(quota, LD);
        // Rounding comes before both uses of the share: the same rounded figure goes into the
        // group's total and into the payslip, which keeps the two in agreement. A share that
        // rounds to zero is written nowhere.
        labor::svc4::fnArrotondLire_EuroW32(quota, 0, statoCalcolo().gestioneEuro);
        const Dec q = Dec::carica(quota, LD);
        if (q.zero()) continue;
        campi::salvaDecimale(lavoro, oSesto, campi::decimale(lavoro, oSesto) + q);
        fnScriviImportoAspiBusta(azienda, pds::posto(r.data(), pds::copia_buste::CB_CHIAVE_BUSTA),
                                 quota);
    }
}

int fnVociArretratiIncentivo(const char* parametri, const char* recordAzienda,
                             const char* dipendente, const char* datiSupplementari,
                             const char* busta, const char* nuovoConguaglio,
                             const char* recordLavoratore, char* teleR, int anno, int* avviso,
                             int* postato) {
    if (parametri == nullptr || dipendente == nullptr || datiSupplementari == nullptr ||
        busta == nullptr || recordLavoratore == nullptr || teleR == nullptr ||
        (anno != 2018 && anno != 2019))
        return 0;
    const int32_t assunzione = pds::data(datiSupplementari, pds::dipa::DA_DATA_ASSUNZIONE);
    // Without a hiring date there is no first month to start from. A worker hired after the year
    // has no arrears in it either, and both cases leave before the temporary archive is made.
    if (assunzione <= 0) return 0;
    const core::DataCivile d = core::dataDaNumero(assunzione);
    if (d.anno > anno) return 0;
    std::vector<char> lavoro(LUNGHEZZA_LAVORO_TELE_R, '\0');
    if (!preparaBufferArchivio("tele_r", LUNGHEZZA_LAVORO_TELE_R, lavoro)) return 0;

    const int tipo = fnTipoEsoneroDipendente(datiSupplementari);
    std::string codice;
    const bool adr = fnIsFinestraTipi20_21(parametri, tipo) != 0;
    // This test takes precedence over the one for kinds 20 and 21. When neither holds the code
    // stays empty: the amounts are still added to the record, but no coded item is written and the
    // function returns 0.
    if (fnIsFinestraTipiCondizionati2020(parametri, datiSupplementari, tipo) != 0)
        codice = tipo == 9 ? "L477" : "L473";
    else if (adr)
        codice = "L527";

    const std::string archivio = fmt::format("bus_aspi{}", anno);
    fnCreaCopiaBuste(archivio.c_str());
    // The work record takes over only the key of the caller's record; its amounts start from the
    // prepared buffer, so the folding below adds the arrears alone.
    std::memcpy(lavoro.data(), teleR, LUNGHEZZA_CHIAVE_TELE_R);

    // A worker hired in April 2018 starts from April for 2018 and from January for 2019; one hired
    // in April 2019 starts from April 2019.
    const int primo = anno == 2019 && d.anno < 2019 ? 1 : d.mese;
    for (int m = primo; m <= 12; ++m)
        sbEsoneroArretratoMese(parametri, recordAzienda, dipendente, datiSupplementari, busta,
                               nuovoConguaglio, recordLavoratore, lavoro.data(), anno, m,
                               archivio.c_str(), 0);
    // The shares depend on the second and third amounts of each month, so every month must be
    // computed first. They fill the sixth field, which the next loop adds up, so they cannot come
    // later either.
    if (adr) sbQuotaAspiArretrati(archivio.c_str(), parametri, lavoro.data(), primo, anno);

    const int azienda = pds::intero(parametri, pds::parametri::PAR_AZIENDA);
    const int gruppo = anno == 2018 ? 9 : 10;
    const bool segnala = avviso != nullptr;
    int scritto = 0;
    for (int m = primo; m <= 12; ++m) {
        // The source group is the month and the target group is the year's. For 2018, third
        // amounts of 100 in November and 120 in December raise the third amount of group 9 by 220.
        // Keeping two records avoids confusing group 9 with September.
        for (auto offset : {fnOffsetImportoEvento1, fnOffsetImportoEvento2, fnOffsetImportoEvento3,
                            fnOffsetImportoEvento6}) {
            const int o = offset(gruppo);
            campi::salvaDecimale(
                teleR, o, campi::decimale(teleR, o) + campi::decimale(lavoro.data(), offset(m)));
        }
        const char* applicato = lavoro.data() + fnOffsetImportoEvento3(m);
        if (Dec::carica(applicato, LD).zero()) {
            // The pointer decides whether months are listed at all, its value only whether the
            // heading is still due. Once the heading is out the value is 0 and later months add
            // just their line.
            if (!segnala) continue;
            if (*avviso != 0) {
                scriviIntestazione(azienda, dipendente, codice);
                *avviso = 0;
            }
            const std::string riga =
                fmt::format("- {:<9}/{:04d}", senzaSpazi(NOMI_MESI[m - 1]), anno);
            fnScriviRigaReport(azienda, riga.c_str(), 0);
        } else if (!codice.empty()) {
            fnScriviVoceTeleRV(parametri, teleR, codice.c_str(), "N", m, anno, applicato);
            scritto = 1;
        }
    }
    // The returns above all come before the archive is made, so this single deletion is enough to
    // leave none behind.
    sbCancellaArchivioTemp(archivio.c_str());
    // The flag is raised but never cleared here, so a caller can pass the same one for both years
    // and learn whether either wrote an item.
    if (postato != nullptr && scritto != 0) *postato = 1;
    return scritto;
}

}  // namespace kal::filing
