/*
 * Walks the family members of one year and one employee and acts on the children among them. The
 * age-limit check opens the archive for update only when it has to change members; during the walk
 * it either rewrites each child found or adds a line to a list, and the list becomes a single
 * message once the walk is over. The check for missing birth dates uses a separate reader with its
 * own handle, which it closes itself. Both share the kinship test and the archive path.
 */
#include "payslip_engine/assegni/figli_assegni.hpp"

#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/detrfam_successivo.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/detrfam.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace df = pds::detrfam;

constexpr int STILE_DOMANDA = 72;
constexpr int STILE_INFORMAZIONE = 12;
constexpr int SENZA_LIMITE = 99;

bool figlio(const char* r) {
    const char parentela = pds::lettera(r, df::DF_PARENTELA);
    return parentela == 'F' || parentela == 'P';
}

// The members of the payslip's year and employee, in key order, each passed to `visita` until
// it answers false.
template <typename Visita>
void percorri(isam::ArchivioAperto& archivio, const char* busta, Visita visita) {
    std::vector<char> r(static_cast<std::size_t>(archivio.lunghezzaRecord()), 0);
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    pds::setLettera(r.data(), df::DF_TIPO, 'A');
    pds::setIntero(r.data(), df::DF_ANNO, anno);
    pds::setIntero(r.data(), df::DF_DIPENDENTE, dipendente);
    pds::setIntero(r.data(), df::DF_PROGRESSIVO, 0);
    // The read starts from progressive 0 to begin with the employee's first member; the fields are
    // compared after each read because the archive goes on with other employees and years.
    for (int rc = archivio.leggiDaChiave(r); rc == 0; rc = archivio.leggiSuccessivo(r)) {
        if (pds::lettera(r.data(), df::DF_TIPO) != 'A' ||
            pds::intero(r.data(), df::DF_ANNO) != anno ||
            pds::intero(r.data(), df::DF_DIPENDENTE) != dipendente)
            break;
        // The visitor gets the walk's own buffer, so it can change the member in place and rewrite
        // it from there.
        if (!visita(r)) break;
    }
}

// A text field without its trailing blanks and NULs.
std::string senzaSpazi(std::string_view testo) {
    // The length 2 keeps the NUL in the set of characters to drop; without it the literal would
    // end at the blank. A field of blanks alone gives an empty string.
    const std::size_t fine = testo.find_last_not_of(std::string_view(" \0", 2));
    return fine == std::string_view::npos ? std::string() : std::string(testo.substr(0, fine + 1));
}

std::string percorsoDetrfam(int azienda) {
    char percorso[32];
    std::snprintf(percorso, sizeof percorso, "/usr/pag/%04d/detrfam", azienda);
    return percorso;
}

}  // namespace

int fnFigliLimiteEtaAssegni(CalcoloBustaContext* ctx, int* conteggio, int modo) {
    const char* busta = ctx->recordBusta;
    if (conteggio != nullptr) *conteggio = 0;
    const std::string percorso =
        percorsoDetrfam(pds::intero(ctx->recordDitta, pds::ditte::DT_DITTA));
    isam::ArchivioAperto archivio(percorso, modo == FIGLI_AGGIORNAMENTO ? 'u' : 'r', 'm');
    if (!archivio) {
        char testo[128];
        std::snprintf(testo, sizeof testo, "Errore <%d> in apertura archivio: %s",
                      archivio.errore(), percorso.c_str());
        sbErroreBusta(99, testo);
        return -1;
    }
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    std::string elenco;
    int contati = 0;
    char sesso = ' ';
    bool errore = false;
    percorri(archivio, busta, [&](std::vector<char>& r) {
        const char* m = r.data();
        const int32_t nascita = pds::data(m, df::DF_DATA_NASCITA);
        const int anni = pds::intero(m, df::DF_ANNI_LIMITE_ASSEGNI);
        // A member that does not qualify answers true, which skips it and lets the walk go on. A
        // child already set to 'N' by an update stops here too, so a second update changes nothing
        // more.
        if (!figlio(m) || nascita <= 0 || pds::lettera(m, df::DF_A_CARICO_ASSEGNI) != 'S' ||
            anni == SENZA_LIMITE)
            return true;
        const core::DataCivile n = core::dataDaNumero(nascita);
        // The limit is the month after the birthday of the limit year.
        const int meseLimite = n.mese == 12 ? 1 : n.mese + 1;
        // With 21 years, a child born on 10 May 2003 reaches the limit in June 2024: the May
        // payslip skips him and the June one counts him. One born in December 2003 gets month 1
        // and year 2003 + 21 + 1, so January 2025.
        const int annoLimite = n.anno + anni + (n.mese == 12 ? 1 : 0);
        if (annoLimite > anno || (annoLimite == anno && mese < meseLimite)) return true;
        if (modo == FIGLI_AGGIORNAMENTO) {
            pds::setLettera(r.data(), df::DF_A_CARICO_ASSEGNI, 'N');
            pds::setIntero(r.data(), df::DF_ANNI_LIMITE_ASSEGNI, 0);
            if (int rc = archivio.riscrivi(r); rc != 0) {
                char testo[128];
                std::snprintf(testo, sizeof testo, "Errore <%d> in scrittura archivio: %s", rc,
                              percorso.c_str());
                sbErroreBusta(99, testo);
                // The visitor's false only stops the walk, so this flag carries the failure out;
                // the caller's count then stays at the 0 set at the start.
                errore = true;
                return false;
            }
        } else {
            // This keeps the sex of the last child listed. The singular wording below reads it
            // only when one child was counted, so it is that child's.
            sesso = pds::lettera(m, df::DF_SESSO);
            char riga[160];
            std::snprintf(riga, sizeof riga,
                          "- Cod.fisc.: %16.16s - %s %s, nat%c il %02d/%02d/%04d;\n",
                          senzaSpazi(pds::testo(m, df::DF_CODICE_FISCALE)).c_str(),
                          senzaSpazi(pds::testo(m, df::DF_COGNOME)).c_str(),
                          senzaSpazi(pds::testo(m, df::DF_NOME)).c_str(), sesso == 'M' ? 'o' : 'a',
                          n.giorno, n.mese, n.anno);
            elenco += riga;
        }
        ++contati;
        return true;
    });
    if (errore) return -1;
    if (conteggio != nullptr) *conteggio = contati;
    // In update mode the count is the number of members rewritten, and no message is shown.
    if (modo != FIGLI_LETTURA || contati == 0) return 0;

    const bool uno = contati == 1;
    const std::string soggetto = uno ? std::string(sesso == 'M' ? "Il" : "La") + " seguente figli" +
                                           (sesso == 'M' ? 'o' : 'a')
                                     : std::string("I seguenti figli");
    const char* verbo = uno ? "risulta maggiorenne" : "risultano maggiorenni";
    std::string testo = soggetto + ":\n\n" + elenco + "\n" + verbo + " alla data attuale.\n";
    if (pds::lettera(ctx->datiSupplementariDipendente, pds::dipa::DA_RICALCOLO_NUCLEO_ASSEGNI) ==
        'S') {
        // The accented letters are single bytes written as hexadecimal escapes. Such an escape
        // takes in every hexadecimal digit after it, so a letter from a to f or a digit must not
        // follow it directly in the same literal.
        testo +=
            "Rispondendo \"S\xec\", il numero dei componenti verr\xe0 ricalcolato.\n"
            "Si vuole procedere alla modifica dei componenti il nucleo familiare per il "
            "calcolo degli assegni?";
        // A result of 0 is taken as yes. On another answer the count is cleared too, so a caller
        // that looks only at the count finds no children to handle.
        if (fnMessaggioBusta(0, 0, 0, STILE_DOMANDA, testo.c_str()) == 0) return 1;
        if (conteggio != nullptr) *conteggio = 0;
        return 0;
    }
    testo +=
        "Se non pi\xf9 soggetto ad assegni familiari, per una corretta elaborazione della "
        "busta paga, si consiglia di procedere alla modifica dei componenti il nucleo "
        "familiare.";
    fnMessaggioBusta(0, 0, 0, STILE_INFORMAZIONE, testo.c_str());
    return 0;
}

void sbAvvisoFigliSenzaDataNascita(int azienda, const char* busta) {
    if (busta == nullptr) return;
    const std::string percorso = percorsoDetrfam(azienda);
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    int handle = -1;
    std::vector<char> m(DIMENSIONE_RECORD, '\0');
    while (fnLeggiDetrfamSuccessivo(percorso.c_str(), &handle, anno, dipendente, m.data()) == 1) {
        // A tax code alone is enough to keep a child out of the warning, even when the birth date
        // is missing.
        if (!figlio(m.data()) || pds::data(m.data(), df::DF_DATA_NASCITA) > 0 ||
            !senzaSpazi(pds::testo(m.data(), df::DF_CODICE_FISCALE)).empty())
            continue;
        fnMessaggioBusta(
            0, 0, 0, STILE_INFORMAZIONE,
            "Risultano presenti in anagrafica del dipendente familiari identificati come figli "
            "per i quali non \xe8 possibile risalire alla data di nascita.\nNon potendo verificare "
            "il compimento dei 21 anni, a partire dai quali spetta la detrazione per i mesi "
            "successivi a febbraio 2022, non saranno calcolate le detrazioni.\nProcedere "
            "all'inserimento in anagrafica del codice fiscale e/o della data di nascita.");
        // One message stands for all such children, so the walk ends at the first. The archive can
        // still be open here, which is why the close comes after the loop.
        break;
    }
    if (handle >= 0) isam::isamcl(handle);
}

}  // namespace kal::payslip
