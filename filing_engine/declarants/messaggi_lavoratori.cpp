/*
 * Writes two warning texts into a company's report and sets one character of a worker's
 * declaration record, the pay-treatment type. The message functions stand alone: they turn a fixed
 * text, or the fund named by a list record, into report output. The type comes from a chain of
 * checks on month, sector table, sickness rate and indemnity table, and each check can end the
 * work with 0. The declaration record is written in the last step, so an early end leaves its old
 * type in place, and two of those ends also note the worker in a list.
 */
#include "filing_engine/declarants/messaggi_lavoratori.hpp"

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

#include "filing_engine/archives/lista_lavoratori.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/report.hpp"
#include "filing_engine/calendar/fondo_solidarieta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/lav_tmp.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/fonsol.hpp"
#include "platform/descriptors/pag/idsett.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/labor/svc4.hpp"
#include "platform/labor/trova_decorrenza.hpp"

namespace kal::filing {

namespace {

namespace mt = pds::mtele;
namespace dp = pds::dip;
namespace fs = pds::fonsol;
namespace tc = pds::tabco;
namespace tq = pds::tabqu;
// The archive reads fill these buffers, so each must be at least as long as the record of its
// archive, fonsol or tabco.
constexpr int LUNGHEZZA_FONDO = 2048;
constexpr int LUNGHEZZA_CONTRATTO = 2048;
// The count is taken from the first group and serves all eight, so the other groups must have at
// least as many columns.
constexpr int COLONNE = tc::TC_INDENNITA_A.ripetizioni;
// The indemnity columns: those whose amounts set the first mark, those that set the second, and
// the further groups read when the table says so.
constexpr const pds::Campo* AGGIUNTIVE_A[] = {&tc::TC_INDENNITA_A2, &tc::TC_INDENNITA_A3,
                                              &tc::TC_INDENNITA_A4};
constexpr const pds::Campo* AGGIUNTIVE_B[] = {&tc::TC_INDENNITA_B2, &tc::TC_INDENNITA_B3,
                                              &tc::TC_INDENNITA_B4};

// Both callers return right after the note, so one computation adds a worker to at most one of the
// two lists.
void annota(const char* dipendente, char lista) {
    const DatiLavoratoreLista dati{
        pds::intero(dipendente, dp::DIP_NUMERO), pds::posto(dipendente, dp::DIP_CODICE_LAVORATORE),
        pds::posto(dipendente, dp::DIP_COGNOME), pds::posto(dipendente, dp::DIP_NOME)};
    fnScriviLavTmp(&dati, lista);
}

// Both bounds are included: 37 and 41 qualify, 36 and 42 do not.
bool classeFondoSpeciale(int classe) {
    return classe >= 37 && classe <= 41;
}

// Present means different from zero, so a negative amount counts too. Column 0 is the default for
// a field that is not repeated, such as the sickness rate.
bool importo(const char* r, const pds::Campo& campo, int colonna = 0) {
    return !pds::dec(r, campo, colonna).zero();
}

}  // namespace

void sbMessaggioRecuperoL701(int azienda) {
    // One sentence is split by hand over four report rows, so these calls must keep their order.
    fnScriviRigaReport(azienda,
                       "Per  i  seguenti  dipendenti, in presenza del codice L701 - Recupero", 1);
    fnScriviRigaReport(azienda,
                       "sgravi contributivi ex L.388/2000 art.145 c.13  calciatore Lega Pro,", 0);
    fnScriviRigaReport(azienda,
                       "il campo \"Tipo contribuzione\",  deve obbligatoriamente corrispondere", 0);
    fnScriviRigaReport(azienda, "a uno dei seguenti codici: L2, L3, L4, L5, L6 e L7:", 0);
}

void sbMessaggioBiennioMobile(int azienda, const char* record) {
    if (record == nullptr) return;
    const int numero = pds::intero(record, pds::lav_tmp::LT_NUMERO);
    if (numero == 0) return;
    std::vector<char> fondo(LUNGHEZZA_FONDO, ' ');
    // Only 1 counts as a fund that was read. Going on after another result would print thresholds
    // and a name taken from a blank buffer.
    if (labor::svc4::LeggiArchivioLire_Euro(numero, 0, 'F', "/usr/pag/base/fonsol", fondo.data(),
                                            0) != 1)
        return;
    // The view spans the whole field, so the name is cut at its first zero byte; without one, find
    // gives npos and substr keeps everything. The format then right-aligns it in 40 characters: a
    // name of 12 gets 28 spaces in front.
    const std::string_view descrizione = pds::testo(fondo.data(), fs::FS_DESCRIZIONE);
    const std::string testo = fmt::format(
        "Sono state superate le {}/{} settimane previste nel biennio mobile.\n"
        "Le settimane sono indicate all'interno della tabella Fondi di solidarieta' n.{} "
        "{:>40.40} e sono utilizzate per  la determinazione dell'aliquota di calcolo del "
        "contributo addizionale.\n"
        "E' possibile visionare il biennio mobile tramite il bottone \"Dettaglio calcolo "
        "contributo addizionale\" posto all'interno della sezione relativa alla CIG/Assegno "
        "ordinario della sezione Denuncia aziendale.\n"
        "Si ricorda, infine, che e' possibile utilizzare un'aliquota diversa da quella "
        "determinata dalla procedura, indicandola in corrispondenza del campo \"Aliquota "
        "contributo addizionale\" dell'evento di Assegno ordinario all'interno della gestione "
        "degli ammortizzatori sociali.",
        pds::intero(fondo.data(), fs::FS_SETTIMANE_1),
        pds::intero(fondo.data(), fs::FS_SETTIMANE_2), pds::intero(fondo.data(), fs::FS_CODICE),
        descrizione.substr(0, descrizione.find('\0')));
    fnScriviMessaggioReport(azienda, testo.c_str());
}

int fnTipoTrattamentoRetributivo(const char* parametri, const char* dipendente, char* mtele,
                                 const char* busta, const char* qualifica) {
    if (parametri == nullptr || dipendente == nullptr || mtele == nullptr || busta == nullptr ||
        qualifica == nullptr)
        return 0;
    // Year and month become one comparable number: April 2019 gives 201904 and stops here, May
    // 2019 gives 201905 and goes on.
    if (annoParametri(parametri) * 100 + meseParametri(parametri) < 201905) return 0;
    const int tabella = pds::intero(qualifica, tq::TQ_SETTORE);
    const int sottocodice = pds::intero(qualifica, tq::TQ_FASCIA);
    const bool speciale = classeFondoSpeciale(pds::intero(qualifica, tq::TQ_CLASSE_INPS));
    // Both numbers are needed to find the sector, so one zero is enough to note the worker. A
    // special fund class gets past this check because it does not depend on the sector.
    if ((tabella == 0 || sottocodice == 0) && !speciale) {
        annota(dipendente, LISTA_TABELLA_SETTORE);
        return 0;
    }
    // Only a sector whose employer pays the sickness contribution, or the special fund classes.
    bool malattia = false;
    // A special class can arrive here with a zero number, and then the lookup is skipped. The rate
    // is read only after the search succeeds, as the && order ensures; before that the element
    // holds zeros.
    if (tabella != 0 && sottocodice != 0) {
        std::vector<char> elemento(labor::files::LUNGHEZZA_ELEMENTO_SETTORE, '\0');
        malattia = labor::files::fnLAVTrovaDecorrenzaW32(tabella, sottocodice,
                                                         pds::posto(busta, pds::buste::BU_DATA),
                                                         elemento.data()) >= 0 &&
                   importo(elemento.data(), pds::idsett::IS_IMPORTO_142);
    }
    if (!malattia && !speciale) return 0;
    const int indennita = pds::intero(dipendente, dp::DIP_TABELLA_INDENNITA);
    if (indennita == 0) {
        annota(dipendente, LISTA_TABELLA_INDENNITA);
        return 0;
    }
    std::vector<char> contratto(LUNGHEZZA_CONTRATTO, ' ');
    pds::setIntero(contratto.data(), tc::TC_CONTRATTO_NUMERO, indennita);
    pds::setTesto(contratto.data(), tc::TC_LIVELLO, "I");
    // An indemnity number whose table cannot be read ends with 0 and no note: list L is for
    // workers whose number is zero.
    if (labor::svc4::LeggiArchivioLire_Euro(0, 0, '3', "/usr/pag/base/tabco", contratto.data(),
                                            1) != 1)
        return 0;
    const char* c = contratto.data();
    const bool aggiuntive = pds::inizia(c, tc::TC_COLONNE_AGGIUNTIVE, "S");
    // The marks are kept across the columns, so the two amounts need not share one: a first-kind
    // amount in column 0 and a second-kind amount in column 3 still give '1'.
    bool a = false, b = false;
    char tipo = '0';
    // Once '1' is reached no further column can change the result, so the loop stops.
    for (int j = 0; j < COLONNE && tipo != '1'; ++j) {
        a = a || importo(c, tc::TC_INDENNITA_A, j);
        b = b || importo(c, tc::TC_INDENNITA_B, j);
        if (aggiuntive) {
            for (const pds::Campo* gruppo : AGGIUNTIVE_A)
                a = a || importo(c, *gruppo, j);
            for (const pds::Campo* gruppo : AGGIUNTIVE_B)
                b = b || importo(c, *gruppo, j);
        }
        if (a && b) tipo = '1';
    }
    // First-kind amounts alone leave '0'; the second kind alone gives '2'.
    if (tipo != '1' && b) tipo = '2';
    *pds::posto(mtele, mt::MT_INDICATORE_QUALIFICA) = tipo;
    return 1;
}

}  // namespace kal::filing
