// The engine's exported interface: every name the suite's programs call, plain and decorated,
// either leads to one routine of the built library or waits, bound to nothing, for its operation.

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "collab_payslip/interfaccia/KalCollabPayslip.hpp"

namespace kal::collab {
namespace {

// Every name the suite's programs call the collaborators' engine by: 54 routines, 96 names.
const char* const attesi[] = {
    "fnGestioneBusta",
    "_fnGestioneBustaW32@8",
    "fnCTRLCodiceCausale",
    "fnVerificaGGHH",
    "_fnVerificaGGHHW32@8",
    "fnVerificaImportoCausale",
    "_fnVerificaImportoCausaleW32@8",
    "fnGestioneCausale",
    "_fnGestioneCausaleW32@8",
    "sbEliminaCausale",
    "_sbEliminaCausaleW32@8",
    "fnSalvaBustaPaga",
    "_fnSalvaBustaPagaW32@8",
    "fnCancellaBusta",
    "_fnCancellaBustaW32@8",
    "fnGestioneDopoCase",
    "_fnGestioneDopoCaseW32@8",
    "fnControllaContrattoSelezionato",
    "_fnControllaContrattoSelezionatoW32@8",
    "fnVerificaPrecedenteBusta",
    "_fnVerificaPrecedenteBustaW32@8",
    "fnTotalizzaGGDetrazioni",
    "_fnTotalizzaGGDetrazioniW32@8",
    "sbCalcolaDetrazioniAssegni",
    "_sbCalcolaDetrazioniAssegniW32@8",
    "fnAzzeraConguaglio",
    "_fnAzzeraConguaglioW32@8",
    "fnTrovaDipIdoneo",
    "_fnTrovaDipIdoneoW32@16",
    "fnCalcolaCompenso",
    "_fnCalcolaCompensoW32@8",
    "fnSettaiMesi",
    "_fnSettaiMesiW32@8",
    "fnControllaAlmenoUnMesediErogazione",
    "_fnControllaAlmenoUnMesediErogazioneW32@8",
    "fnControllaGGDetrazione",
    "_fnControllaGGDetrazioneW32@8",
    "fnVerificaAggiornamento",
    "_fnVerificaAggiornamentoW32@8",
    "fnControllaDataFinePeriodo",
    "_fnControllaDataFinePeriodoW32@8",
    "sbElaboraDataFinePeriodo",
    "_sbElaboraDataFinePeriodoW32@8",
    "sbControllaContrINAIL",
    "_sbControllaContrINAILW32@8",
    "sbSettaFlagTipoConguaglio",
    "_sbSettaFlagTipoConguaglioW32@8",
    "fnControllaFlagConguaglio",
    "_fnControllaFlagConguaglioW32@8",
    "fnGestioneEsc",
    "_fnGestioneEscW32@8",
    "sbCalcolaImportiCalcMan",
    "_sbCalcolaImportiCalcManW32@8",
    "sbRicalcolaDopoModificaDetrazioni",
    "_sbRicalcolaDopoModificaDetrazioniW32@8",
    "fnGestioneTestata",
    "_fnGestioneTestataW32@8",
    "fnCaricaCausaliIRPEF",
    "_fnCaricaCausaliIRPEFW32@32",
    "sbDatiRicalcoloNoTaxArea",
    "_sbDatiRicalcoloNoTaxAreaW32@8",
    "sbCalcolaImponibileIRPEFNoTax",
    "_sbCalcolaImponibileIRPEFNoTaxW32@28",
    "sbRicalcolaBustaNoTaxArea",
    "_sbRicalcolaBustaNoTaxAreaW32@8",
    "sbDatiRicalcoloNoTaxFamily",
    "_sbDatiRicalcoloNoTaxFamilyW32@8",
    "sbRicalcolaBustaNoTaxFamily",
    "_sbRicalcolaBustaNoTaxFamilyW32@8",
    "sbCalcolaImporti",
    "_sbCalcolaImportiW32@8",
    "fnDipDeceduto_NumeroBusta",
    "_fnDipDeceduto_NumeroBustaW32@4",
    "fnAdeguaBustaPagaSUB_RilSalariW32",
    "sbDatiRicalcoloDetrazioni",
    "_sbDatiRicalcoloDetrazioniW32@8",
    "sbRicalcolaBustaDetrazioni",
    "_sbRicalcolaBustaDetrazioniW32@8",
    "fnControllaComponentiFamiliari",
    "_fnControllaComponentiFamiliariW32@16",
    "fnControllaCampoIncapienzaImpostaAssFisc",
    "_fnControllaCampoIncapienzaImpostaAssFiscW32@8",
    "fnControllaGGRetribuiti",
    "_fnControllaGGRetribuitiW32@8",
    "fnCalcolaGGContribuitiW32",
    "fnLeggiGGContribuitiW32",
    "sbCreaCalendarioTemporaneoW32",
    "fnIsGiornoFestivoW32",
    "ProgressiviFiscaliBustaPaga_fnScriviFileTempW32",
    "fnBustaDipIdoneoW32",
    "fnLeggiCentrodiCostoExW32",
    "fnBuste_AggiungiIndice11e12_W32",
    "fnCalcolaAliquotaTassazioneSeparata",
    "_fnCalcolaAliquotaTassazioneSeparataW32@16",
    "fnMessaggioRedditoUtileCalcoloDetrazLavDipW32",
    "SUB_fnGiorniDetrazionePrimoSemestreW32",
};

TEST(EsportazioniSub, OgniNomeHaLaSuaRoutine) {
    std::set<std::string> visti;
    for (const VoceEsportazione& v : tabellaEsportazioni()) {
        EXPECT_TRUE(visti.insert(v.nome).second) << v.nome;
        EXPECT_NE(v.routine, nullptr) << v.nome;
    }
    std::set<std::string> richiesti(std::begin(attesi), std::end(attesi));
    EXPECT_EQ(visti, richiesti);
    EXPECT_EQ(richiesti.size(), 96u);
}

// The plain names of the table are symbols of the built library, and lead to the same routine
// as the table's; the decorated twins lead to the routine of their plain name.
TEST(EsportazioniSub, LaLibreriaCostruitaLiEsporta) {
    void* libreria = dlopen(KAL_LIBRERIA_COLLAB_PAYSLIP, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(libreria, nullptr) << dlerror();
    using Tabella = std::span<const VoceEsportazione> (*)();
    for (const VoceEsportazione& v : tabellaEsportazioni()) {
        const std::string nome = v.nome;
        if (nome[0] == '_') {
            const std::string semplice = nome.substr(1, nome.find("W32@") - 1);
            EXPECT_EQ(trovaEsportazione(semplice.c_str()), v.routine) << nome;
            continue;
        }
        EXPECT_NE(dlsym(libreria, nome.c_str()), nullptr) << nome;
    }
    (void)sizeof(Tabella);
    // fnDipDeceduto_NumeroBusta: 0 only for the main base payslip of the month.
    auto secondaria =
        reinterpret_cast<int32_t (*)(const char*)>(dlsym(libreria, "fnDipDeceduto_NumeroBusta"));
    ASSERT_NE(secondaria, nullptr);
    char busta[2048] = {};
    busta[7] = 'B';
    EXPECT_EQ(secondaria(busta), 0);
    busta[9] = 1;
    EXPECT_EQ(secondaria(busta), 1);
    busta[9] = 0;
    busta[7] = 'A';
    EXPECT_EQ(secondaria(busta), 1);
    // The minimum-deduction warning: none for a payslip that is no adjustment, none without the
    // caller's buffers, and the text buffer untouched.
    auto avviso = reinterpret_cast<int32_t (*)(const char*, const char*, const char*, const char*,
                                               char*)>(
        dlsym(libreria, "fnMessaggioRedditoUtileCalcoloDetrazLavDipW32"));
    ASSERT_NE(avviso, nullptr);
    char ditta[2048] = {}, recordA[2048] = {}, recordB[2048] = {}, testo[16] = "invariato";
    EXPECT_EQ(avviso(ditta, busta, recordA, recordB, testo), 0);
    EXPECT_EQ(avviso(ditta, busta, nullptr, recordB, testo), 0);
    EXPECT_STREQ(testo, "invariato");
    dlclose(libreria);
}

}  // namespace
}  // namespace kal::collab
