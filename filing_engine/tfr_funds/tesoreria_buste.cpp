/*
 * Writes the month's treasury-fund amounts into the further data of the payslips and carries the
 * same movement to the employee's yearly card. Control first checks that the card is free, then
 * gathers the month's base payslips in memory, and only then takes earlier amounts back from each
 * of them and writes the new ones to the last. Taking back mirrors writing: it reads the amounts
 * stored with the payslip and turns their effect on the card around, so those fields are the
 * record of what has to be undone. Clearing must therefore come before writing.
 */
#include "filing_engine/tfr_funds/tesoreria_buste.hpp"

#include <fmt/format.h>

#include <string>
#include <vector>

#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/base/testi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::filing {

namespace {

using campi::decimale;

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace lf = labor::files;
using core::Dec;

constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int MESSAGGIO_ERRORE = 99;
constexpr char LETTERA_SCHEDA = 'N';

// Changes only the record in memory; nothing reaches the archive until the caller writes that
// record. A negative `valore` takes an amount back.
void aggiungi(char* record, const pds::Campo& campo, Dec valore) {
    pds::setDec(record, campo, pds::dec(record, campo) + valore);
}

// True while another user holds the employee's numeric card of the year.
bool schedaInUso(int azienda, int anno, int numero) {
    // A probe by exact key in which only the lock error counts as in use. An archive that does not
    // open or a card that is not found gives false, so an employee without a card is not held up.
    isam::ArchivioAperto dip(fmt::format("/usr/pag/{:04d}/dip", azienda), 'u', 'a');
    if (!dip) return false;
    std::vector<char> scheda(LUNGHEZZA_RECORD, 0);
    pds::setLettera(scheda, pds::dip::DIP_TIPO, LETTERA_SCHEDA);
    pds::setIntero(scheda.data(), pds::dip::DIP_NUMERO, numero);
    pds::setIntero(scheda.data(), pds::dip::DIP_ANNO, anno);
    return dip.leggiEsatto(scheda) == isam::ELOCKED;
}

void mostraSchedaInUso(int numero, int anno) {
    const std::string testo = fmt::format(
        "Scheda numerica dip. {} anno {} attualmente in uso.\nChiudere la scheda numerica e "
        "rilanciare il calcolo dell'UNIEMENS per avere il corretto aggiornamento dei campi.",
        numero, anno);
    base::errdisp(MESSAGGIO_ERRORE, testo.c_str());
}

void mostraBustaInUso(int numero, int mese, int anno) {
    const std::string testo = fmt::format(
        "Busta paga dip. {} periodo {}/{} attualmente in uso.\nChiudere la busta e rilanciare il "
        "calcolo dell'UNIEMENS per avere il corretto aggiornamento dei campi.",
        numero, mese, anno);
    base::errdisp(MESSAGGIO_ERRORE, testo.c_str());
}

// The employee's base payslips of the month (kind 'B', or marked 'N' at 12), in key order.
// 0 done; -1 when the archive cannot be opened or a payslip is in use (told to the user).
int bustePeriodo(int azienda, int anno, int mese, int numero, bool aggiornamento,
                 std::vector<std::string>& buste) {
    isam::ArchivioAperto archivio(fmt::format("/usr/pag/{:04d}/buste", azienda),
                                  aggiornamento ? 'u' : 'r', aggiornamento ? 'a' : 'm');
    if (!archivio) return -1;
    std::string busta(LUNGHEZZA_RECORD, '\0');
    pds::setLettera(busta, bu::BU_TIPO, 'B');
    pds::setIntero(busta.data(), bu::BU_ANNO, anno);
    pds::setIntero(busta.data(), bu::BU_DIPENDENTE, numero);
    pds::setIntero(busta.data(), bu::BU_MESE, mese);
    // Kind 'A' is where the reading starts, not a filter: it runs on through the month's other
    // kinds, and the test in the loop picks the base payslips.
    pds::setLettera(busta, bu::BU_GENERE, 'A');
    int rc = archivio.leggiDaChiave(busta);
    for (; rc == 0; rc = archivio.leggiSuccessivo(busta)) {
        // Leaving here keeps `rc` at 0, while the end of the archive leaves another code in it.
        // Both count as done; the lock is the one read result told apart after the loop.
        if (pds::lettera(busta, bu::BU_TIPO) != 'B' ||
            pds::intero(busta.data(), bu::BU_ANNO) != anno ||
            pds::intero(busta.data(), bu::BU_DIPENDENTE) != numero ||
            pds::intero(busta.data(), bu::BU_MESE) != mese)
            break;
        if (pds::lettera(busta, bu::BU_GENERE) == 'B' || pds::lettera(busta, bu::BU_BASE_N) == 'N')
            buste.push_back(busta);
    }
    // A payslip held by another user is left alone together with the rest of the month: the
    // amounts of one month are written all together or not at all.
    if (rc == isam::ELOCKED) {
        mostraBustaInUso(numero, mese, anno);
        return -1;
    }
    return 0;
}

// The numeric card when the payslip keeps it in step: 1 read, 0 not to be touched (the payslip
// does not keep it, or there is none), -1 when another user holds it.
int leggiScheda(const std::string& busta, int anno, int numero, std::vector<char>& scheda) {
    // A payslip without the 'S' leaves the card alone, but its own further data are still cleared
    // or written by the callers.
    if (!pds::inizia(busta.data(), bu::BU_AGGIORNA_SCHEDA, "S")) return 0;
    const int rc =
        lf::fnLAVAccessoNumericaDipendentiW32(scheda.data(), anno, numero, lf::MODO_LEGGI, 1);
    if (rc == isam::ELOCKED) return -1;
    return rc == 0 ? 1 : 0;
}

int scriviScheda(std::vector<char>& scheda, int anno, int numero) {
    return lf::fnLAVAccessoNumericaDipendentiW32(scheda.data(), anno, numero, lf::MODO_SCRIVI, 1);
}

// Takes the amounts of an earlier run back from one payslip and its card.
int azzera(const std::string& busta, int azienda, int anno, int numero) {
    std::vector<char> dati(LUNGHEZZA_RECORD, 0);
    if (lf::fnLAVAccessoAltriDatiBustaWithPathNameW32(busta.data(), dati.data(), lf::MODO_LEGGI,
                                                      azienda, 0) != 0)
        return -1;
    const Dec versato = pds::dec(dati.data(), ab::AB_FONDO_TESORERIA_VERSATO);
    const Dec successivi = pds::dec(dati.data(), ab::AB_FONDO_TESORERIA_SUCCESSIVI);
    const Dec ulteriore = pds::dec(dati.data(), ab::AB_FONDO_TESORERIA_ULTERIORE);
    const Dec arretrati = pds::dec(dati.data(), ab::AB_FONDO_TESORERIA_ARRETRATI);
    // With all four at zero there is nothing to undo, so a second clearing in a row changes
    // neither the payslip nor the card.
    if (versato.zero() && successivi.zero() && ulteriore.zero() && arretrati.zero()) return 0;
    std::vector<char> scheda(LUNGHEZZA_RECORD, 0);
    // The card is read again for each payslip, so the reversals of several payslips of the month
    // add up on it instead of overwriting each other.
    const int letta = leggiScheda(busta, anno, numero, scheda);
    if (letta < 0) return -1;
    if (letta == 1) {
        // Reverses what scrivi did. If it wrote 100 paid, 30 of later quotas, 20 further and 5 of
        // arrears, the balance rose by 100 - 30 + 20 - 5 = 85; here it moves by 30 + 5 - 100 - 20
        // = -85, and the quotas fall by 30.
        aggiungi(scheda.data(), pds::dip::DIP_SCHEDA_QUOTE_SUCCESSIVE, -successivi);
        aggiungi(scheda.data(), pds::dip::DIP_SCHEDA_SALDO_FONDO,
                 successivi + arretrati - versato - ulteriore);
        if (scriviScheda(scheda, anno, numero) != 0) return -1;
    }
    // Zeroing the fields is what keeps the next run from taking the same amounts off the card
    // again.
    for (const pds::Campo* campo :
         {&ab::AB_FONDO_TESORERIA_VERSATO, &ab::AB_FONDO_TESORERIA_SUCCESSIVI,
          &ab::AB_FONDO_TESORERIA_ULTERIORE, &ab::AB_FONDO_TESORERIA_ARRETRATI})
        pds::setDec(dati.data(), *campo, Dec{});
    return lf::fnLAVAccessoAltriDatiBustaWithPathNameW32(busta.data(), dati.data(), lf::MODO_SCRIVI,
                                                         azienda, 0) == 0
               ? 0
               : -1;
}

// Adds the given amounts to the payslip and its card.
int scrivi(const std::string& busta, int azienda, int anno, int numero, const char* versato,
           const char* successivi, const char* ulteriore, const char* arretrati) {
    std::vector<char> dati(LUNGHEZZA_RECORD, 0);
    if (lf::fnLAVAccessoAltriDatiBustaWithPathNameW32(busta.data(), dati.data(), lf::MODO_LEGGI,
                                                      azienda, 0) != 0)
        return -1;
    std::vector<char> scheda(LUNGHEZZA_RECORD, 0);
    const int letta = leggiScheda(busta, anno, numero, scheda);
    if (letta < 0) return -1;
    // These two go together: when either is null, neither is written. The payslip fields are
    // replaced but the card takes the amounts in addition, so those of an earlier run must have
    // been taken back first, or the card would count them twice. With 100 paid and 30 of later
    // quotas, the quotas on the card rise by 30 and the balance by 70.
    if (versato != nullptr && successivi != nullptr) {
        const Dec v = decimale(versato, 0), s = decimale(successivi, 0);
        pds::setDec(dati.data(), ab::AB_FONDO_TESORERIA_SUCCESSIVI, s);
        pds::setDec(dati.data(), ab::AB_FONDO_TESORERIA_VERSATO, v);
        aggiungi(scheda.data(), pds::dip::DIP_SCHEDA_QUOTE_SUCCESSIVE, s);
        aggiungi(scheda.data(), pds::dip::DIP_SCHEDA_SALDO_FONDO, v - s);
    }
    // Unlike the pair above, the further amount and the arrears are added on the payslip as well
    // as on the card, so several calls pile up on both sides and azzera later reverses their sum.
    if (ulteriore != nullptr) {
        aggiungi(dati.data(), ab::AB_FONDO_TESORERIA_ULTERIORE, decimale(ulteriore, 0));
        aggiungi(scheda.data(), pds::dip::DIP_SCHEDA_SALDO_FONDO, decimale(ulteriore, 0));
    }
    if (arretrati != nullptr) {
        aggiungi(dati.data(), ab::AB_FONDO_TESORERIA_ARRETRATI, decimale(arretrati, 0));
        aggiungi(scheda.data(), pds::dip::DIP_SCHEDA_SALDO_FONDO, -decimale(arretrati, 0));
    }
    // When no card was read, the additions above went into a zeroed buffer that is simply dropped;
    // writing it would create or overwrite a card with nothing but these amounts.
    if (letta == 1 && scriviScheda(scheda, anno, numero) != 0) return -1;
    return lf::fnLAVAccessoAltriDatiBustaWithPathNameW32(busta.data(), dati.data(), lf::MODO_SCRIVI,
                                                         azienda, 0) == 0
               ? 0
               : -1;
}

void mostraBustaMancante(int azienda, const char* dipendente, int numero, int mese, int anno) {
    char nome[51];
    base::FieldCat(pds::posto(dipendente, pds::dip::DIP_COGNOME), pds::dip::DIP_COGNOME.lunghezza,
                   pds::posto(dipendente, pds::dip::DIP_NOME), pds::dip::DIP_NOME.lunghezza, nome,
                   sizeof nome);
    const std::string testo = fmt::format(
        "Azienda: {:04d}\nDip.   : {:04d} {}\nPeriodo: {}/{}\n\nerrore in aggiornamento del campo "
        "importo versato a fondo tesoreria della busta paga.",
        azienda, numero, std::string(nome, sizeof nome), mese, anno);
    base::errdisp(MESSAGGIO_ERRORE, testo.c_str());
}

}  // namespace

// `opzioni` is a set of bits: TESORERIA_PRIMA_DEL_CALCOLO, 1025, is 1024 + 1 and so asks for
// clearing with the card message, without any writing. When clearing and writing are both set, one
// call replaces the earlier amounts with the new ones.
int sbAggiornaFondoTesoreriaBuste(const char* parametri, const char* dipendente,
                                  const char* versato, const char* successivi,
                                  const char* ulteriore, const char* arretrati, int opzioni) {
    const int azienda = aziendaParametri(parametri);
    const int anno = annoParametri(parametri);
    const int mese = meseParametri(parametri);
    const int numero = pds::intero(dipendente, pds::dip::DIP_NUMERO);
    const bool verifica = (opzioni & TESORERIA_VERIFICA_SCHEDA) != 0;

    // A card held by the payroll would miss the amounts written into the payslips: both are left
    // as they are, and the next computation writes them.
    if (schedaInUso(azienda, anno, numero)) {
        if (verifica) mostraSchedaInUso(numero, anno);
        return -1;
    }
    std::vector<std::string> buste;
    // The option that shows the card message also makes the payslips be opened for update instead
    // of for reading.
    if (bustePeriodo(azienda, anno, mese, numero, verifica, buste) != 0) return -1;

    // All base payslips are cleared, not just the last, because an earlier run may have written to
    // one that has since stopped being the last of the month.
    if ((opzioni & TESORERIA_AZZERA) != 0)
        for (const std::string& busta : buste)
            if (azzera(busta, azienda, anno, numero) != 0) return -1;

    if ((opzioni & TESORERIA_SCRIVI) != 0) {
        // The amounts are monthly totals and stand on a single payslip, the last in key order;
        // writing them to each one would multiply them.
        if (!buste.empty())
            return scrivi(buste.back(), azienda, anno, numero, versato, successivi, ulteriore,
                          arretrati);
        // A month without base payslips still answers 0; only a non-zero further amount brings up
        // the message.
        if (ulteriore != nullptr && !decimale(ulteriore, 0).zero())
            mostraBustaMancante(azienda, dipendente, numero, mese, anno);
    }
    return 0;
}

}  // namespace kal::filing
