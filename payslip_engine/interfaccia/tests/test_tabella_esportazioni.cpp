// The engine's exported interface: every name the suite's programs call, plain and decorated,
// leads to one routine of the built library (or waits, bound to nothing, for its operation); and
// the exports that answer on their own.

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/interfaccia/KalPayslipEngine.hpp"
#include "platform/base/visualizzazione_euro.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/finestra_cig.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

// An exported name and the byte count of its arguments in its decorated twin; 0 for the names
// published under their plain name only.
struct Esportazione {
    // Spelled exactly as dlsym will look it up, so case and underscores count.
    const char* nome;
    // On a 32-bit stdcall target each pointer or int argument takes four bytes: fnCercaUltimo,
    // called with one pointer, has 4, and fnControllaBustaDiRif, with three pointers and an int,
    // has 16. Zero is a marker here and not a size, so the code below builds no twin for it.
    int byte;
};

// Every name the suite's programs call the engine by.
constexpr Esportazione attese[] = {
    {"fnGestioneBusta", 8},
    {"fnAnnullaVariazione", 8},
    {"fnSalvaBustaPaga", 8},
    {"fnCancellaBusta", 8},
    {"fnCancellaProspetti", 8},
    {"fnCTRLCodiceCausale", 0},
    {"fnVerificaGGHH", 8},
    {"fnVerificaImportoCausale", 8},
    {"fnGestioneCausale", 8},
    {"sbEliminaCausale", 8},
    {"fnApriFinestraContributi", 8},
    {"fnApriFinestraFer_Per", 8},
    {"fnGestioneDopoCase", 8},
    {"fnElaboraDateMalattia", 8},
    {"fnGestioneEsc", 8},
    {"fnGestioneTestata", 8},
    {"fnCtrlBancaOre", 0},
    {"sbCalcolaImportiCalcMan", 8},
    {"sbRicalcolaDopoModificaDetrazioni", 8},
    {"sbDatiRicalcoloNoTaxArea", 8},
    {"sbDatiRicalcoloNoTaxFamily", 8},
    {"sbRicalcolaBustaNoTaxFamily", 8},
    {"sbRicalcolaBustaNoTaxArea", 8},
    {"sbDatiRicalcoloNoTaxAreaLavStag", 8},
    {"sbRicalcolaBustaNoTaxAreaLavStag", 8},
    {"sbRicalcolaBustaDeduzioniNoTaxAreaLavStag", 8},
    {"sbGiorniDeduzioneNoTaxAreaLavStag", 8},
    {"sbSettaFlagTipoConguaglio", 8},
    {"sbDatiRicalcoloDetrazioni", 8},
    {"sbRicalcolaBustaDetrazioni", 8},
    {"sbRicalcolaDopoModificaANFPeriodiPrec", 8},
    {"sbRicalcolaDopoModificaOreQuotaTFRcINPS", 8},
    {"sbRicalcolaDopoModificaRestituzCongedoParentale", 8},
    {"fnResetPresenzePerEventoPeriodicoPrecW32", 0},
    {"fnVerificaMeseLivelloApprendista", 8},
    {"fnTrovaDipIdoneo", 16},
    {"sbCalcolaImponibileIRPEFNoTax", 32},
    {"fnControllaMensilitaAggiuntiva", 16},
    {"fnCaricaCausaliIRPEF", 36},
    {"fnEsisteAlmenoUnaBusta", 16},
    {"fnCalcolaAliquotaTassazioneSeparata", 16},
    {"fnControllaComponentiFamiliari", 16},
    {"sbCalcolaOreEventoPermessoAspettativa", 32},
    {"fnControllaCampoIncapienzaImpostaAssFisc", 8},
    {"fnBustaDipIdoneoW32", 0},
    {"fnEsisteBustaBaseDipendenteCalcCCW32", 0},
    {"fnBonusIrpefDL66_2014_MessaggioBustaNonPagataW32", 0},
    {"fnBonusIrpefDL03_2020_MessaggioBustaNonPagataW32", 0},
    {"fnBuste_AggiungiIndice11e12_W32", 0},
    {"fnCalcoloANFArretratoPeriodiPrecedentiW32", 0},
    {"fnFiltraNoBustaW32", 0},
    {"fnCalcolaSingoloFormContributiINPS_RilSalari", 16},
    {"fnAdeguaBustaPaga_RilSalariW32", 0},
    {"fnAdeguaBustaPaga_TFRAnno_RilSalariW32", 0},
    {"fnCalcolaFondoPensioneEsoneratoW32", 0},
    {"sbCalcolaDiCuiRateiAnnoPrecedente_EffRilSalariDipW32", 0},
    {"sbAdeguaCampiImponibileERitenuteAltreIndennitaTFR_W32", 0},
    {"sbCalcolaRitenuteCassaEdile_W32", 0},
    {"sbInizializzaStrutturaContributoCassaEdile_W32", 0},
    {"sbImponibileCassaEdile_GNF_W32", 0},
    {"sbImponibileCassaEdile_GNM_W32", 0},
    {"sbImponibileCassaEdile_CON_W32", 0},
    {"sbImponibileCassaEdile_TFR_W32", 0},
    {"sbValorizzaStrutturaContributoCassaEdile_W32", 0},
    {"sbValorizzaRigaContributoCassaEdile_W32", 0},
    {"sbLeggiRetribuzioniConvenzionali_W32", 0},
    {"sbTotalizzaRigheColonneContributoCassaEdile_W32", 0},
    {"sbTotalizzaSingolaRigaContributoCassaEdile_W32", 0},
    {"sbTotalizzaRigaFSNContributoCassaEdile_W32", 0},
    {"sbTotalizzaSingolaColonnaContributoCassaEdile_W2", 0},
    {"sbAdeguamentoNuovaTabellaCassaEdileW32", 0},
    {"sbCalcolaContrCassaEdile_EffRilSalariDip_W32", 0},
    {"fnIsCondizioneDiRicalcoloContributiCassaEdile_W32", 0},
    {"fnAssegnaNumeroAssoggettamentoCassaEdile_W32", 0},
    {"fnSogliaDimensionaleW32", 0},
    {"fnGetValueSogliaDimensionaleW32", 0},
    {"SogliaDimensionale_sbRegistraDettaglioW32", 0},
    {"ANFPerPrec_fnSetPathArcW32", 0},
    {"ANFPerPrec_fnCancellaTuttiExW32", 0},
    {"ANFPerPrec_fnLeggiFiltraTuttiW32", 0},
    {"ANFPerPrec_fnAttivaNewVisW32", 0},
    {"BusCausa_fnSetPathArcW32", 0},
    {"BusCausa_fnLeggiAzzeraDaCausaleW32", 0},
    {"BusCausa_fnRegistraExtW32", 0},
    {"BusMalTmp_fnSetPathArcW32", 0},
    {"BusRes30_fnSetPathArcW32", 0},
    {"ContrFonSol_fnSetPathArcW32", 0},
    {"EventiCigBusta_fnSetPathArcW32", 0},
    {"EventiCigBusta_fnLeggiEventoDaCausale_NumeroEventoW32", 0},
    {"EventiCigBusta_sbDescrizioneTipologiaW32", 0},
    {"EventiCigBusta_fnCampiFuoriFillerW32", 0},
    {"ANFPerPrec_sbCancellaFileTempW32", 0},
    {"BusCausa_sbCancellaFileTempW32", 0},
    {"BusMalTmp_sbCancellaFileTempW32", 0},
    {"BusRes30_sbCancellaFileTempW32", 0},
    {"EventiCigBusta_sbCancellaFileTempW32", 0},
    {"sbNuovaCig_CancellaFileTempW32", 0},
    {"sbContributoASpIFineRapporto_CalcolaRigaW32", 0},
    {"sbContributoASpIFineRapporto_CalcolaMesiNoMaturazioneW32", 0},
    {"sbContributoASpIFineRapporto_TotalizzaW32", 0},
    {"sbDetrFam_DaCodiceFiscale_RicavaDataNascitaW32", 0},
    {"PAG_fnDetrFam_AttivaCalcolo80RMG_W32", 0},
    {"fnControllaEventoCIG", 28},
    {"fnControllaBustaDiRif", 16},
    {"sbImpostaSettRichiamo", 4},
    {"sbImpostaSettPreavviso", 4},
    {"fnEsisteEventoCIGStessoTicketW32", 0},
    {"fnIsDipNonAgricoloSenzaDomandaTelematicaW32", 0},
    {"fnTabellaMinimaleConImportoOrarioW32", 0},
    {"ResiduiContributiviBustaPaga_fnScriviFileTempW32", 0},
    {"fnDipDeceduto_NumeroBusta", 4},
    {"fnCheckDipendenteConPassaggioDirettoAdAltraAziendaW32", 0},
    {"fnMFIsDelegaElaborataW32", 0},
    {"fnMFIsUniEmensElaboratoW32", 0},
    {"fnMFIsEdileElaboratoW32", 0},
    {"fnIsRilevCostiSalariElaborataW32", 0},
    {"RiduzioneAliquotaIVSDipendente_fnGetRicalcoloIVSW32", 0},
    {"RiduzioneAliquotaIVSDipendente_fnSetRicalcoloIVSW32", 0},
    {"RiformaCigApprendistato_fnCheckQualificaW32", 0},
    {"sbFondoPensione_RicalcoloTotaliW32", 0},
    {"fnControllaCassa_Competenza", 4},
    {"ProgressiviFiscaliBustaPaga_fnScriviFileTempW32", 0},
    {"fnMessaggioRedditoUtileCalcoloDetrazLavDipW32", 0},
    {"PAG_fnGiorniDetrazionePrimoSemestreW32", 0},
    {"ANF_fnImportiINPSAssegniExW32", 0},
    {"sbMaturazioneGratifiche_FeriePermessiW32", 0},
    {"sbMaturazioneGratifiche_MensilitaAggiuntiveW32", 0},
    {"ANF_sbRiproporzionaImportoPerGiorniW32", 0},
    {"ANF_fnTestSuperamentoImportoMensileW32", 0},
    {"ANF_sbImpErogatoBustePrecW32", 0},
    {"fnControllaBustaDiRifSOLW32", 0},
    {"fnLeggiEventoCIG_AssociatoAllaCausaleW32", 0},
    {"fnLeggiEventoCIG_AssociatoAllaCausaleExtW32", 0},
    {"sbRiportaDescrizioneTipologiaEventoCigW32", 0},
    {"fnNuovaCig_SetPathArcW32", 0},
    {"fnNuovaCig_SviluppoCausale_Ricalcola2W32", 0},
    {"fnNuovaCig_GiorniAssegniCigFigAltriEventiW32", 0},
    {"fnCercaUltimo", 4},
    {"fnNuovaCig_SviluppoCausale_EsisteW32", 0},
    {"CausaleDL144_2022_sbEsisteCausaleW32", 0},
    {"NuovoCongedoPaternitaObbligatorio_fnTotGiorniFruitiW32", 0},
    {"NuovoCongedoPaternitaObbligatorio_fnCalcolaCodiciUniemensW32", 0},
    {"Giorni80RMG_fnConteggiaUsufruitiW32", 0},
    {"sbLeggiImportoTrattenutoPrestitiW32", 0},
    {"fnRecuperoOreCIGNonAutorizzate_MaxCausaliW32", 0},
};

// Builds the twin from a leading underscore, the plain name, "W32@" and the byte count, so
// {"fnGestioneBusta", 8} gives "_fnGestioneBustaW32@8". Callers skip entries whose count is 0,
// which would otherwise yield a "W32@0" name that is not expected.
std::string decorato(const Esportazione& e) {
    return "_" + std::string(e.nome) + "W32@" + std::to_string(e.byte);
}

// Flattens the table into the names that must exist: an entry with a byte count adds two, the
// others one. Because the result is a set, an entry typed twice does not fail here but leaves the
// total short of the number the first test asserts.
std::set<std::string> nomiAttesi() {
    std::set<std::string> nomi;
    for (const Esportazione& e : attese) {
        nomi.emplace(e.nome);
        if (e.byte != 0) nomi.emplace(decorato(e));
    }
    return nomi;
}

// Copies the waiting names into a set of strings, so that the tests compare them by content rather
// than by pointer and can ask for membership with count().
std::set<std::string> nomiInSospeso() {
    std::set<std::string> nomi;
    for (const char* n : esportazioniInSospeso())
        nomi.emplace(n);
    return nomi;
}

// Proves that the bound names and the waiting names split the expected ones between them: no name
// is in both lists, together they give the expected set, and the total shows no repeats.
TEST(TabellaEsportazioni, OgniNomeUnaVoltaLegatoOppureInSospeso) {
    // Guards the expected list itself, and stops the test if it has changed size, since the later
    // comparisons would then rest on a wrong list. A new plain-only name raises the number by one,
    // a name with a decorated twin by two.
    ASSERT_EQ(nomiAttesi().size(), 194u);
    const std::set<std::string> sospesi = nomiInSospeso();
    // A multiset keeps repeats, which the size comparison further down needs; a plain set would
    // hide a routine entered twice in the table.
    std::multiset<std::string> elencati;
    for (const VoceEsportazione& v : tabellaEsportazioni()) {
        elencati.emplace(v.nome);
        EXPECT_NE(v.routine, nullptr) << v.nome;
        EXPECT_EQ(sospesi.count(v.nome), 0u) << v.nome << " is bound and waiting at once";
    }
    for (const std::string& n : sospesi) {
        elencati.emplace(n);
        // A waiting name must look the same as an unknown one to whoever asks the table: a null
        // pointer, not a placeholder routine.
        EXPECT_EQ(trovaEsportazione(n.c_str()), nullptr) << n << " waits for its operation";
    }
    // Compares contents only, so a name missing from both lists and a name nobody expects both
    // fail here. Repeats are dropped by the conversion and are left to the next check.
    EXPECT_EQ(std::set<std::string>(elencati.begin(), elencati.end()), nomiAttesi());
    // Once the two sets are equal, the multiset can only be larger if some name was entered more
    // than once.
    EXPECT_EQ(elencati.size(), nomiAttesi().size()) << "a name is listed twice";
    // A decorated twin waits with its plain name, and leads to the same routine.
    for (const Esportazione& e : attese) {
        if (e.byte == 0) continue;
        EXPECT_EQ(sospesi.count(e.nome), sospesi.count(decorato(e))) << e.nome;
        // For a waiting pair both lookups give null, so the equality holds for bound and waiting
        // names alike.
        EXPECT_EQ(trovaEsportazione(decorato(e).c_str()), trovaEsportazione(e.nome)) << e.nome;
    }
    EXPECT_EQ(trovaEsportazione("fnNonEsportata"), nullptr);
    // A null name is an accepted question with a null answer, so the lookup has to test the
    // pointer before comparing any text.
    EXPECT_EQ(trovaEsportazione(nullptr), nullptr);
}

// Checks the shared library as a host loads it, by symbol name at run time. The exported symbol
// and the library's own table must give the same address, so a caller reaches one routine
// whichever way it asks.
TEST(TabellaEsportazioni, LaLibreriaCostruitaRisolveOgniNome) {
    // RTLD_NOW resolves every undefined function at load time, so a missing dependency fails on
    // this line instead of at some later call. RTLD_LOCAL keeps the library's symbols out of the
    // lookups of libraries loaded afterwards.
    void* libreria = dlopen(KAL_LIBRERIA_PAYSLIP_ENGINE, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(libreria, nullptr) << dlerror();
    // The library's own table, which carries the decorated names.
    using Trova = void (*(*)(const char*))();
    // The string is the Itanium C++ ABI name of kal::payslip::trovaEsportazione(const char*).
    // Renaming the function, moving its namespace or changing its parameter makes dlsym return
    // null. The return type is not part of that name, so a change there goes unnoticed and the
    // Trova alias must be kept in step by hand.
    const auto trova =
        reinterpret_cast<Trova>(dlsym(libreria, "_ZN3kal7payslip17trovaEsportazioneEPKc"));
    ASSERT_NE(trova, nullptr);
    const std::set<std::string> sospesi = nomiInSospeso();
    for (const Esportazione& e : attese) {
        // The lookup uses the bare name, so it succeeds only for a routine exported with C
        // linkage; a C++ mangled symbol would not be found.
        void* simbolo = dlsym(libreria, e.nome);
        if (sospesi.count(e.nome) != 0) {
            // A host that probes for the symbol must get null for a waiting operation, so an
            // export added to the library has to leave the waiting list at the same time.
            EXPECT_EQ(simbolo, nullptr) << e.nome << " must not be callable before it is built";
            continue;
        }
        ASSERT_NE(simbolo, nullptr) << e.nome;
        EXPECT_EQ(reinterpret_cast<void*>(trova(e.nome)), simbolo) << e.nome;
        if (e.byte != 0) {
            // The decorated name is asked of the table alone, not of dlsym, and must lead to the
            // address found under the plain name.
            EXPECT_EQ(reinterpret_cast<void*>(trova(decorato(e).c_str())), simbolo) << e.nome;
        }
    }
    // The largest number of numbered recovery items, whatever the library's state.
    using Massimo = int32_t (*)();
    const auto massimo =
        reinterpret_cast<Massimo>(dlsym(libreria, "fnRecuperoOreCIGNonAutorizzate_MaxCausaliW32"));
    ASSERT_NE(massimo, nullptr);
    EXPECT_EQ(massimo(), 15);
    // The second call shows that the first leaves nothing behind that changes the answer.
    EXPECT_EQ(massimo(), 15);
    // The engine's own routines stay inside.
    EXPECT_EQ(dlsym(libreria, "_ZN3kal7payslip23fnUltimoNumeroEventoCigEiii"), nullptr);
    // Comes last because trova, massimo and the symbols found above point into the library and
    // must not be used once it is unloaded.
    dlclose(libreria);
}

// Company 1's CIG events: employee 12 has events 1, 2 and 5 in March 2024 and event 7 in April,
// employee 13 event 9 in March.
TEST(EsportazioniProprie, UltimoNumeroEventoCigDelRecordDiLavoro) {
    namespace ec = pds::evcig;
    namespace fc = pds::finestra_cig;
    testing::RadiceTemporanea radice;
    // The export receives only the work record and no path, so the company's folder has to be set
    // as the current one before the first call.
    env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
    struct Evento {
        int mese, dipendente, numero;
    };
    // The host's work record of the event's window.
    auto lavoro = [](int anno, int mese, int dipendente) {
        pds::Record r(fc::tracciato);
        r.setIntero(fc::FC_DIPENDENTE, dipendente);
        r.setIntero(fc::FC_MESE_RIFERIMENTO, mese);
        r.setIntero(fc::FC_ANNO, anno);
        // The record is returned by value. In the calls below the temporary lives until the end of
        // the full expression, so the pointer from dati() stays valid for the whole call, but it
        // must not be stored for later use.
        return r;
    };
    // Has to run before the archive is created: a missing archive counts as no events and gives 0,
    // not an error code.
    EXPECT_EQ(::fnCercaUltimo(lavoro(2024, 3, 12).dati()), 0) << "no archive";
    testing::creaArchivio("evcig", "/usr/pag/0001/evcig");
    // The rows for employee 12 in March are added as 2, 5, 1, so the highest number is neither the
    // first nor the last one written. An answer taken from the position in the archive would give
    // 2 or 1 instead of 5.
    for (const Evento& e : {Evento{3, 12, 2}, Evento{3, 12, 5}, Evento{3, 12, 1}, Evento{4, 12, 7},
                            Evento{3, 13, 9}}) {
        pds::Record r(ec::tracciato);
        r.setIntero(ec::EC_ANNO, 2024);
        r.setIntero(ec::EC_MESE, e.mese);
        r.setIntero(ec::EC_CHIAVE_DIPENDENTE, e.dipendente);
        r.setIntero(ec::EC_EVENTO, e.numero);
        // A row that failed to be written would make the expected numbers below meaningless, so
        // the test stops here.
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/evcig", r.immagine()), 0);
    }
    struct Caso {
        int anno, mese, dipendente, atteso;
    };
    // Year, month and employee must all match. March for employee 12 gives 5 although 7 exists in
    // April and 9 belongs to employee 13, while an unknown employee, a month without events and
    // another year each give 0.
    for (const Caso& c : {Caso{2024, 3, 12, 5}, Caso{2024, 4, 12, 7}, Caso{2024, 3, 13, 9},
                          Caso{2024, 3, 14, 0}, Caso{2024, 5, 12, 0}, Caso{2023, 3, 12, 0}}) {
        SCOPED_TRACE(std::to_string(c.anno) + "/" + std::to_string(c.mese) + " " +
                     std::to_string(c.dipendente));
        EXPECT_EQ(::fnCercaUltimo(lavoro(c.anno, c.mese, c.dipendente).dati()), c.atteso);
    }
    // The current folder outlives this test, so it is reset before the temporary root it points
    // into goes away.
    env::impostaCartellaCorrente("");
}

// The outputs an export clears before it looks: the birth date of a blank tax code, and the loans
// deducted by a payslip of a company without loans.
TEST(EsportazioniProprie, UsciteAzzerateInPartenza) {
    testing::RadiceTemporanea radice;
    char data[4];
    // The buffer starts with non-zero bytes, so reading 0 afterwards proves that the export wrote
    // it and did not merely leave it alone.
    std::memset(data, 0x7f, sizeof data);
    ::sbDetrFam_DaCodiceFiscale_RicavaDataNascitaW32(2024, "                ", data);
    EXPECT_EQ(core::caricaInt32(data), 0);
    // RSSMRA85T10A562S: born on 10 December 1985.
    ::sbDetrFam_DaCodiceFiscale_RicavaDataNascitaW32(2024, "RSSMRA85T10A562S", data);
    // In the tax code 85 is the year, T the letter for December and 10 the day. The result is a
    // day number, so the expected value goes through the same conversion.
    EXPECT_EQ(core::caricaInt32(data), core::numeroGiorno(1985, 12, 10));

    std::vector<char> busta(2048, '\0');
    char importo[7];
    std::memset(importo, 0x7f, sizeof importo);
    // Starts at 5 so that the 0 checked below can only come from the export.
    int32_t trovato = 5;
    ::sbLeggiImportoTrattenutoPrestitiW32(1, busta.data(), importo, 0, &trovato);
    EXPECT_TRUE(core::Dec::carica(importo, 7).zero());
    EXPECT_EQ(trovato, 0);
    // A month offset outside the work record is refused before anything is read.
    int32_t trovata = 0;
    std::vector<char> finestra(2048, '\0');
    // The offset is that of the record's last byte. It lies inside the record, but a field wider
    // than one byte would run past the end, so the limit has to allow for the field's width and
    // not just its start. The next call covers the other side, an offset below zero.
    EXPECT_EQ(::fnControllaBustaDiRif(finestra.data(), busta.data(),
                                      pds::finestra_cig::tracciato.lunghezza - 1, &trovata),
              1);
    EXPECT_EQ(::fnControllaBustaDiRif(finestra.data(), busta.data(), -1, &trovata), 1);
    EXPECT_EQ(trovata, 0);
}

// The building fund's wrappers take the currency the host shows, and -1 in web mode.
TEST(EsportazioniProprie, ValutaDelleVociCassaEdile) {
    testing::RadiceTemporanea radice;
    std::vector<char> record(4096, '\0');
    // A marker value that the wrapper has to replace, which shows that the currency is set by the
    // call itself.
    valoriModulo().flagValuta = 7;
    ::sbTotalizzaRigaFSNContributoCassaEdile_W32(record.data());
    EXPECT_EQ(valoriModulo().flagValuta, base::KalTestVisualizzaEuro());
    env::impostaImpostazione("KALWEBMODE", "KALWEBMODE");
    ::sbTotalizzaRigaFSNContributoCassaEdile_W32(record.data());
    // The flag still held the value of the previous call, so this also shows that the wrapper
    // works the currency out again each time and does not keep the first answer.
    EXPECT_EQ(valoriModulo().flagValuta, -1);
    // The setting lives in the process environment under a prefixed name. Left there, it would put
    // later tests of the same run in web mode.
    unsetenv("KAL_KALWEBMODE");
    // The module values are shared by the whole process, so the flag is put back to zero for the
    // tests that follow.
    valoriModulo().flagValuta = 0;
}

}  // namespace
}  // namespace kal::payslip
