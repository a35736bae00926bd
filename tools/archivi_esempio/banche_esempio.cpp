// The sample payment terms, the bank table, two current accounts of the registry's subject 1 with
// their IBAN built from ABI, CAB and account, and the e-invoice sending register with the
// progressive of transmitter 1 in 2024.

#include "archive_objects/fatture_elettroniche/progressivo_invio.hpp"
#include "archive_objects/fatture_elettroniche/registro_invii.hpp"
#include "archive_objects/pagamenti_banche/banche.hpp"
#include "archive_objects/pagamenti_banche/conti_correnti.hpp"
#include "archive_objects/pagamenti_banche/pagamenti.hpp"
#include "platform/descriptors/uniarc01/banche.hpp"
#include "platform/descriptors/uniarc01/pagamenti.hpp"
#include "platform/descriptors/uniarc01/prgfat.hpp"
#include "platform/descriptors/uniarc01/unitcc.hpp"
#include "tools/archivi_esempio/esempi_archivi.hpp"

#include <tuple>

namespace kal::archivi::esempio {

namespace {

// The ABI and CAB codes are text, not numbers, because their leading zeros count: "01015" as an
// integer would shrink to 1015.
struct BancaEsempio {
    int codice;
    const char* nome;
    const char* abi;
    const char* cab;
    const char* luogo;
    const char* provincia;
};

// The first number of a row is the key under which the bank is stored and the value that
// ContoEsempio::banca refers to, so renumbering a bank means changing CONTI as well.
const BancaEsempio BANCHE[] = {
    {1, "BANCO DI SARDEGNA", "01015", "17200", "SASSARI", "SS"},
    {2, "BANCA ALFA", "05428", "11101", "BERGAMO", "BG"},
};

// The progressive is part of the account's key. The bank must be the code of a row in BANCHE,
// otherwise the writer stops with "banca del conto non trovata".
struct ContoEsempio {
    int progressivo;
    int banca;
    const char* conto;
    bool predefinito;
};

// Both accounts carry the number 123456 and differ by progressive and bank, so a lookup by account
// number alone cannot tell them apart. The second is the default one.
const ContoEsempio CONTI[] = {{1, 1, "123456", false}, {2, 2, "123456", true}};

// Builds the template in Base/Idx and the data archive in Base with one layout, and stops at the
// first that fails. The paths hold no company number, unlike those below Cont/00012.
std::string costruisciCoppia(const std::string& radiceDati, const std::string& nome,
                             const pds::Tracciato& tracciato) {
    for (const std::string& percorso :
         {radiceDati + "/Base/Idx/" + nome, radiceDati + "/Base/" + nome}) {
        const std::string errore = costruisciArchivio(percorso, tracciato);
        if (!errore.empty()) return errore;
    }
    return {};
}

}  // namespace

std::string scriviBancheEConti(const std::string& radiceDati) {
    // Four pairs, eight archives in all, are built before the first class is opened, so a failed
    // build ends the run with no record written.
    for (const auto& [nome, tracciato] :
         {std::pair{"tabpagam", &pds::uniarc01::pagamenti::tracciato},
          std::pair{"banche", &pds::uniarc01::banche::tracciato},
          std::pair{"UniTCC", &pds::uniarc01::unitcc::tracciato},
          std::pair{"PrgFat", &pds::uniarc01::prgfat::tracciato}}) {
        const std::string errore = costruisciCoppia(radiceDati, nome, *tracciato);
        if (!errore.empty()) return errore;
    }
    cUniBusPagamenti pagamento;
    if (pagamento.OpenArchivio(3, 1, 0) < 0) return "tabpagam non si apre";
    // Direct remittance at 30 days; bank receipts at 30 and 60 days from the invoice date.
    for (const auto& [codice, descrizione, tipo, rate] :
         {std::tuple{1, "RIMESSA DIRETTA 30 GG", 1, 1},
          std::tuple{2, "RI.BA. 30/60 GG DF", 2, 2}}) {
        // One object writes both terms, so the record is reset before the key and fields of each
        // row are set.
        pagamento.SetDefault(true);
        pagamento.SetKey0(pagamento.TipoRecordPagamento(), codice);
        pagamento.ImpostaFldDenominazione(descrizione);
        pagamento.ImpostaFldTipoPagamento(tipo);
        pagamento.ImpostaFldNumeroRate(rate);
        // The two intervals add up: code 2 falls due after 30 days and again after 30 + 30 = 60.
        // Code 1 has one instalment, so the gap between deadlines has nothing to separate there.
        pagamento.ImpostaFldGiorniIntervalloPrimaScadenza(30);
        pagamento.ImpostaFldGiorniFraScadenze(30);
        if (pagamento.Save(2) != 0) return "pagamento non scritto";
    }
    cUniBusBANCHE b;
    if (b.OpenArchivio(3, 1, 0) < 0) return "banche non si apre";
    // The banks are saved before the accounts because the accounts below look them up by code.
    for (const auto& banca : BANCHE) {
        b.SetDefault(true);
        b.SetKey0(banca.codice);
        b.ImpostaFldDenominazione(banca.nome);
        b.ImpostaFldCodiceABI(banca.abi);
        b.ImpostaFldCodiceCAB(banca.cab);
        b.ImpostaFldLuogo(banca.luogo);
        b.ImpostaFldProvincia(banca.provincia);
        if (b.Save(2) != 0) return "banca non scritta";
    }
    cUniBusUNITCC c;
    if (c.OpenArchivio(3, 1, 0) < 0) return "UniTCC non si apre";
    for (const auto& conto : CONTI) {
        c.SetDefault(true);
        // The key joins the record type, subject 1 of the registry and the account's progressive,
        // which therefore must not repeat within the subject.
        c.SetKey0_N(c.TipoRecord(), 1, conto.progressivo, false);
        c.ImpostaFldCodiceBanca(conto.banca);
        // The bank code has to be set before this call, which fails when the bank is not found.
        if (c.DatiCompleti(2) != 0) return "banca del conto non trovata";
        c.ImpostaFldContoCorrente(conto.conto);
        c.ImpostaFldIntestatarioConto("ROSSI MARIO");
        c.ImpostaFldPredefinito(conto.predefinito);
        // The IBAN needs both the bank and the account number, so it comes after those fields are
        // set. An empty result stops the row before it is saved.
        if (c.RicostruisciIBAN().empty()) return "IBAN non calcolato";
        // The IBAN's parts are stored; prefix and BBAN only with manual entry.
        if (c.Save(2) != 0) return "conto non scritto";
    }
    cUniBusPrgFat p;
    if (p.OpenArchivio(3, 2, 0) < 0) return "PrgFat non si apre";
    // The archive has just been built empty, so this call has to supply the record of transmitter
    // 1 for 2024, which the lines below read and change.
    if (p.LockProgressivo(1, 2024) != 0) return "progressivo non creato";
    std::string progressivo = p.FldProgressivoInvio();
    // Each pass feeds the previous result back in, so the stored progressive stands three steps
    // after the one read from the record.
    for (int invio = 0; invio < 3; ++invio)
        progressivo = GetNextProgressivoInvio(progressivo);
    p.ImpostaFldProgressivoInvio(progressivo);
    // This record comes from LockProgressivo, not from SetDefault and SetKey0, and is saved with 3
    // where the rows above use 2.
    if (p.Save(3) != 0) return "progressivo non scritto";
    return {};
}

}  // namespace kal::archivi::esempio
