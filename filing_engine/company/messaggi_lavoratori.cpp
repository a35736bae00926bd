/*
 * Writes two notices to the declaration report and sets the pay-treatment mark on the worker's
 * mtele record. The mark depends on a chain of tables: the qualification leads to the sector, the
 * employee record to the indemnity table, and the amounts found there decide the value. Workers
 * whose sector or indemnity table is not filled in are put on a list, so that they can be
 * reported.
 */
#include "filing_engine/company/messaggi_lavoratori.hpp"

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

#include "filing_engine/archives/lista_lavoratori.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/report.hpp"
#include "filing_engine/company/fondo_solidarieta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/labor/svc4.hpp"
#include "platform/labor/trova_decorrenza.hpp"

namespace kal::filing {

namespace {

namespace mt = pds::mtele;
namespace dp = pds::dip;
using core::Dec;

constexpr int LD = 7;
constexpr int LT_NUMERO = 1;
constexpr int FS_CODICE = 1;
constexpr int FS_DESCRIZIONE = 3;
constexpr int FS_SETTIMANE_1 = 211;
constexpr int FS_SETTIMANE_2 = 213;
constexpr int LUNGHEZZA_FONDO = 2048;
constexpr int QU_TABELLA_SETTORE = 1943;
constexpr int QU_SOTTOCODICE_SETTORE = 1315;
constexpr int QU_CLASSE_FONDO = 1775;
constexpr int SE_ALIQUOTA_MALATTIA = 142;
constexpr int DIP_TABELLA_INDENNITA = 254;
constexpr int BU_DATA = 33;
constexpr int TC_FLAG_COLONNE_AGGIUNTIVE = 474;
constexpr int LUNGHEZZA_CONTRATTO = 2048;
constexpr int COLONNE = 5;
// The indemnity columns: those whose amounts set the first mark, those that set the second, and
// the further groups read when the table says so.
constexpr int COLONNE_A = 84;
constexpr int COLONNE_B = 154;
// Every group is five amounts of 7 bytes, and each further A group ends where its B group begins:
// 497 + 35 = 532, 591 + 35 = 626, 683 + 35 = 718.
constexpr int AGGIUNTIVE_A[] = {497, 591, 683};
constexpr int AGGIUNTIVE_B[] = {532, 626, 718};

// Passes pointers into the employee record rather than copies, so the record must stay valid
// during the call.
void annota(const char* dipendente, char lista) {
    const DatiLavoratoreLista dati{
        pds::intero(dipendente, dp::DIP_NUMERO), dipendente + dp::DIP_CODICE_LAVORATORE.offset,
        dipendente + dp::DIP_COGNOME.offset, dipendente + dp::DIP_NOME.offset};
    fnScriviLavTmp(&dati, lista);
}

bool classeFondoSpeciale(int classe) {
    return classe >= 37 && classe <= 41;
}

bool importo(const char* r, int offset) {
    return !Dec::carica(r + offset, LD).zero();
}

}  // namespace

void sbMessaggioRecuperoL701(int azienda) {
    fnScriviRigaReport(azienda,
                       "Per  i  seguenti  dipendenti, in presenza del codice L701 - Recupero", 1);
    fnScriviRigaReport(azienda,
                       "sgravi contributivi ex L.388/2000 art.145 c.13  calciatore Lega Pro,", 0);
    fnScriviRigaReport(azienda,
                       "il campo \"Tipo contribuzione\",  deve obbligatoriamente corrispondere", 0);
    fnScriviRigaReport(azienda, "a uno dei seguenti codici: L2, L3, L4, L5, L6 e L7:", 0);
}

// Does nothing without a record, with fund number 0 or when the fund cannot be read, since the
// text quotes the weeks and the description from the fund table.
void sbMessaggioBiennioMobile(int azienda, const char* record) {
    if (record == nullptr) return;
    const int numero = core::caricaInt16(record + LT_NUMERO);
    if (numero == 0) return;
    std::vector<char> fondo(LUNGHEZZA_FONDO, ' ');
    if (labor::svc4::LeggiArchivioLire_Euro(numero, 0, 'F', "/usr/pag/base/fonsol", fondo.data(),
                                            0) != 1)
        return;
    // The description is a fixed field of 40 bytes and may have no terminator. It is cut at the
    // first NUL; when there is none, the whole field is used.
    const std::string_view descrizione(fondo.data() + FS_DESCRIZIONE, 40);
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
        core::caricaInt16(fondo.data() + FS_SETTIMANE_1),
        core::caricaInt16(fondo.data() + FS_SETTIMANE_2),
        core::caricaInt16(fondo.data() + FS_CODICE), descrizione.substr(0, descrizione.find('\0')));
    fnScriviMessaggioReport(azienda, testo.c_str());
}

// Answers 1 only when the mark was written. Each earlier return gives 0 and leaves mtele
// untouched, so the previous mark stays.
int fnTipoTrattamentoRetributivo(const char* parametri, const char* dipendente, char* mtele,
                                 const char* busta, const char* qualifica) {
    if (parametri == nullptr || dipendente == nullptr || mtele == nullptr || busta == nullptr ||
        qualifica == nullptr)
        return 0;
    // Year and month are joined into one number: April 2019 gives 201904 and stops here, May 2019
    // gives 201905 and goes on.
    if (annoParametri(parametri) * 100 + meseParametri(parametri) < 201905) return 0;
    const int tabella = core::caricaInt16(qualifica + QU_TABELLA_SETTORE);
    const int sottocodice = core::caricaInt16(qualifica + QU_SOTTOCODICE_SETTORE);
    const bool speciale = classeFondoSpeciale(core::caricaInt16(qualifica + QU_CLASSE_FONDO));
    // A missing sector matters only outside fund classes 37 to 41; those classes go on without one
    // and are not listed.
    if ((tabella == 0 || sottocodice == 0) && !speciale) {
        annota(dipendente, LISTA_TABELLA_SETTORE);
        return 0;
    }
    // Only a sector whose employer pays the sickness contribution, or the special fund classes.
    bool malattia = false;
    if (tabella != 0 && sottocodice != 0) {
        std::vector<char> elemento(labor::files::LUNGHEZZA_ELEMENTO_SETTORE, '\0');
        // The sector element is the one in force at the payslip's date. A failed search or a zero
        // rate leaves the test false, and then only a special class gets past the next check.
        malattia = labor::files::fnLAVTrovaDecorrenzaW32(tabella, sottocodice, busta + BU_DATA,
                                                         elemento.data()) >= 0 &&
                   importo(elemento.data(), SE_ALIQUOTA_MALATTIA);
    }
    if (!malattia && !speciale) return 0;
    const int indennita = core::caricaInt16(dipendente + DIP_TABELLA_INDENNITA);
    // Reached only by workers the mark applies to, so the list does not fill with employees who
    // need no indemnity table.
    if (indennita == 0) {
        annota(dipendente, LISTA_TABELLA_INDENNITA);
        return 0;
    }
    std::vector<char> contratto(LUNGHEZZA_CONTRATTO, ' ');
    // The key is the table number at 1 and 'I' at 3, written over a blank record before the read.
    core::salvaInt16(contratto.data() + 1, static_cast<int16_t>(indennita));
    contratto[3] = 'I';
    if (labor::svc4::LeggiArchivioLire_Euro(0, 0, '3', "/usr/pag/base/tabco", contratto.data(),
                                            1) != 1)
        return 0;
    const char* c = contratto.data();
    const bool aggiuntive = c[TC_FLAG_COLONNE_AGGIUNTIVE] == 'S';
    bool a = false, b = false;
    char tipo = '0';
    // The two flags carry over from column to column, so the amounts need not share one: an A
    // amount in the first column and a B amount in the fourth give '1'. The loop stops there, as
    // nothing can change the result any more.
    for (int j = 0; j < COLONNE && tipo != '1'; ++j) {
        a = a || importo(c, COLONNE_A + LD * j);
        b = b || importo(c, COLONNE_B + LD * j);
        if (aggiuntive) {
            // The further groups count only when the table's flag is 'S'; otherwise their bytes
            // are not read as amounts.
            for (int offset : AGGIUNTIVE_A)
                a = a || importo(c, offset + LD * j);
            for (int offset : AGGIUNTIVE_B)
                b = b || importo(c, offset + LD * j);
        }
        if (a && b) tipo = '1';
    }
    // B amounts alone give '2'. A amounts alone, or no amounts at all, leave the initial '0'.
    if (tipo != '1' && b) tipo = '2';
    mtele[mt::MT_504.offset] = tipo;
    return 1;
}

}  // namespace kal::filing
