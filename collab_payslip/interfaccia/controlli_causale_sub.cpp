#include "collab_payslip/interfaccia/controlli_causale_sub.hpp"

#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "collab_payslip/contesto/contesto_sub.hpp"
#include "collab_payslip/contesto/messaggi_sub.hpp"
#include "collab_payslip/contesto/righe_sub.hpp"
#include "collab_payslip/contributi/indennita_fine_mandato_sub.hpp"
#include "collab_payslip/testata/caricamento_dati_sub.hpp"
#include "platform/base/campi.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/home/scambio_causale_host.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/sub/buste.hpp"

namespace kal::collab {

namespace {

namespace sb = pds::sub_buste;
namespace ca = pds::causa;
namespace sch = pds::scambio_causale_host;
namespace rcb = pds::riga_causale_busta;

// Every notice of the entry is an information box.
constexpr int STILE_INFORMAZIONE = 12;
// The code of a run that takes only the separately taxed items.
constexpr int ELABORAZIONE_TASSAZIONE_SEPARATA = 3;

void avviso(int riga, int colonna, const std::string& testo) {
    fnMessaggioSub(riga, colonna, 0, STILE_INFORMAZIONE, testo);
}

bool inizia(const char* definizione, std::string_view testo) {
    return pds::inizia(definizione, ca::CA_CLASSE, testo);
}

bool tassazioneSeparata(const char* definizione) {
    return pds::lettera(definizione, ca::CA_CODICE_FISCALE) == '2';
}

// The "RECOM" rows already on the payslip.
Dec recuperiBusta(const CalcoloBustaSubContext* ctx) {
    Dec totale;
    for (int k = 0; k < NUMERO_RIGHE && codiceRiga(ctx, k) > 0; ++k)
        if (personalizzazioneInizia(ctx->righe[k], "RECOM")) totale += importoRiga(ctx->righe[k]);
    return totale;
}

// The definition's percentage and unit amount (in the payslip's currency) proposed for the row.
void proponiPercentuale(char* scambio, const char* definizione) {
    pds::setDec(scambio, sch::SCH_PERCENTUALE, pds::dec(definizione, ca::CA_PERCENTUALE_PROPOSTA));
}

void proponiImporto(char* scambio, const char* definizione) {
    const Dec importo = pds::dec(definizione, valoriModuloSub().flagValuta != 0
                                                  ? ca::CA_UNITARIO_EURO
                                                  : ca::CA_UNITARIO_LIRE);
    if (!importo.zero()) pds::setDec(scambio, sch::SCH_IMPORTO_UNITARIO, importo);
}

// An amount as the messages show it: 10 characters with two decimals in euro, 12 with none in
// lire.
std::string importoTesto(Dec importo) {
    char campo[7], testo[16];
    importo.salva(campo, 7);
    const bool euro = valoriModuloSub().flagValuta != 0;
    base::cfload(testo, campo, 0, 7, base::TIPO_DECIMALE, euro ? 10 : 12, euro ? 2 : 0);
    return testo;
}

// The No Tax items can take no more than the payslip's No Tax fiscal base.
void limitaNoTax(CalcoloBustaSubContext* ctx, char* scambio, int segna, const char* deduzione,
                 const pds::Campo& marca) {
    if (pds::dec(scambio, sch::SCH_IMPORTO_UNITARIO) <= ctx->imponibileFiscaleNoTax) return;
    avviso(5, 15,
           fmt::format("La causale corrispondente alla deduzione {} non pu\xf2 essere valorizzata "
                       "con un importo superiore all'imponibile fiscale della busta.",
                       deduzione));
    pds::setDec(scambio, sch::SCH_IMPORTO_UNITARIO, ctx->imponibileFiscaleNoTax);
    if (segna != 0) pds::setLettera(ctx->busta, marca, 'M');
}

}  // namespace

int fnControllaCodiceCausaleSub(CalcoloBustaSubContext* ctx, char* scambio,
                                const char* definizione) {
    char* b = ctx->busta;
    if (fnControllaCausaleIndennitaFineMandatoSub(ctx, definizione) != 0) return 0;
    // An item already on the payslip is told, not refused.
    const int codice = pds::intero(scambio, sch::SCH_CODICE);
    int presenti = 0;
    for (int k = 0; k < NUMERO_RIGHE && codiceRiga(ctx, k) > 0; ++k)
        if (codiceRiga(ctx, k) == codice) ++presenti;
    ctx->totaleRecuperiBusta = recuperiBusta(ctx);
    if (presenti != 0)
        avviso(7, 22, "La causale \xe8 gi\xe0 stata inserita all'interno di questa busta paga.");
    proponiPercentuale(scambio, definizione);
    proponiImporto(scambio, definizione);
    // The checks of the item's code.
    if (!tassazioneSeparata(definizione) &&
        ctx->codiceElaborazione == ELABORAZIONE_TASSAZIONE_SEPARATA)
        return 0;
    if (tassazioneSeparata(definizione)) {
        if (pds::intero(b, sb::SB_ANNO_TASSAZIONE_SEPARATA) == 0)
            pds::setIntero(b, sb::SB_ANNO_TASSAZIONE_SEPARATA, pds::intero(b, sb::SB_ANNO));
        if (const char segno = pds::lettera(b, sb::SB_TASSAZIONE_SEPARATA);
            segno == ' ' || segno == '\0')
            pds::setLettera(b, sb::SB_TASSAZIONE_SEPARATA, 'S');
    }
    if (pds::testo(definizione, ca::CA_CLASSE) == "FNETTO")
        avviso(10, 21,
               "Nel caso in cui l'importo della causale superi l'importo del Totale a Pagare, la "
               "parte non recuperata verr\xe0 proposta in automatico nella busta successiva.");
    if (inizia(definizione, "RESIMP")) {
        if (ctx->statoRestituzione2000 == 'R') {
            avviso(6, 19,
                   "Non \xe8 possibile apportare alcun tipo di variazione alla causale di "
                   "Restituzione d'imposte anno 2000.");
        } else if (ctx->statoRestituzione2000 == 'G') {
            avviso(6, 19,
                   "La restituzione d'Imposte per l'anno 2000 \xe8 gi\xe0 stata effettuata con una "
                   "busta precedente.");
            return 0;
        }
    }
    if ((inizia(definizione, "INDFIC") || inizia(definizione, "INDFIA")) &&
        fnAnticipoIndennitaFineMandatoSub(b) == 1)
        avviso(6, 18,
               "E' gi\xe0 stata erogata una anticipazione del trattamento di fine mandato.\nE' "
               "necessario erogare, in questa busta, solo il saldo.");
    if (tassazioneSeparata(definizione))
        avviso(4, 19,
               fmt::format("L'imposta IRPEF degli importi a tassazione separata, verr\xe0 "
                           "calcolata utilizzando l'aliquota media sviluppata sulla base di "
                           "scaglioni e aliquote in vigore al 31/12/{}.",
                           pds::intero(b, sb::SB_ANNO)));
    return 1;
}

int fnVerificaGiorniOreCausaleSub(CalcoloBustaSubContext* /*ctx*/, const char* scambio,
                                  int avvisa) {
    std::vector<char> definizione(static_cast<std::size_t>(ca::tracciato.lunghezza), '\0');
    if (!fnLeggiCausaleCodiceSub(pds::intero(scambio, sch::SCH_CODICE), definizione.data()))
        return -1;
    if (!pds::dec(scambio, sch::SCH_QUANTITA).zero() || !inizia(definizione.data(), "DIARI"))
        return -1;
    if (avvisa != 0)
        avviso(6, 22,
               "In presenza di causali di Trasferta \xe8 necessaria l'indicazione del numero di "
               "GG./ORE.");
    return 0;
}

void sbVerificaImportoCausaleSub(CalcoloBustaSubContext* ctx, char* scambio, int segna) {
    std::vector<char> definizione(static_cast<std::size_t>(ca::tracciato.lunghezza), '\0');
    const char* d = definizione.data();
    if (!fnLeggiCausaleCodiceSub(pds::intero(scambio, sch::SCH_CODICE), definizione.data()))
        return;
    const Dec importo = pds::dec(scambio, sch::SCH_IMPORTO_UNITARIO);
    if (inizia(d, "RECOM")) {
        ctx->totaleRecuperiBusta = recuperiBusta(ctx);
        const Dec digitato = importo - ctx->totaleRecuperiBusta;
        const Dec daRecuperare = ctx->importoDaRecuperare;
        if (!daRecuperare.zero() && digitato != daRecuperare)
            avviso(10, 18,
                   fmt::format("L'importo digitato \xe8 {} alla somma da recuperare pari a C= {}",
                               digitato > daRecuperare ? "superiore" : "inferiore",
                               importoTesto(daRecuperare)));
        else if (daRecuperare.zero() && digitato.segno() > 0)
            avviso(10, 18,
                   "Si sta effettuando il recupero di una competenza non dovuta al "
                   "Collaboratore.\nNon esistono importi da recuperare in archivio.");
    }
    struct Residuo {
        std::string_view personalizzazione;
        const char* addizionale;
        Dec residuo;
    };
    const Residuo residui[] = {
        {"COMUN", "dell'Addizionale Comunale", ctx->rateAddCom.residuo},
        {"REGION", "dell'Addizionale Regionale", ctx->rateAddReg.residuo},
        {"COMACC", "dell'Acconto Addizionale Comunale", ctx->rateAccCom.residuo}};
    for (const Residuo& r : residui)
        if (inizia(d, r.personalizzazione) && importo > r.residuo)
            avviso(5, 15,
                   fmt::format("L'importo inserito sulla causale risulta superiore al residuo {} "
                               "all'IRPEF ancora da versare che ammonta a C= {}",
                               r.addizionale, importoTesto(r.residuo)));
    if (inizia(d, "NOTAX"))
        limitaNoTax(ctx, scambio, segna, "No Tax Area", sb::SB_MARCA_NO_TAX_AREA);
    else if (pds::testo(d, ca::CA_CLASSE) == "FNOTAX")
        limitaNoTax(ctx, scambio, segna, "No Tax Family", sb::SB_MARCA_NO_TAX_FAMILY);
}

}  // namespace kal::collab
