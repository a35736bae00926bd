// INPS's content controls of the UniEmens file: a small declaration of March 2024 that passes
// them all, and one change of it for each rule, with the finding the rule gives.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/xml/controlli_uniemens.hpp"
#include "supporto_test_xml.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::xml {
namespace {

// March 2024: 31 days, five Sundays (3, 10, 17, 24, 31), so 26 days from Monday to Saturday;
// INPS's weeks run from Sunday to Saturday from the one of 1 January (a Monday), so March holds
// weeks 9 (25 February to 2 March) to 14 (31 March alone). ROSSI MARIO, full time, paid 2,150
// for the month: 26 days, at least 26 x 56.87 = 1,478.62 (9.50 % of the 2024 minimum pension
// 598.61); his 804.75 of contribution is the position's debit, 805 in whole euro. The codes
// are right: RSSMRA80A01H501U's check letter U (odd-place weights R 8, S 12, A 1, 0 1, A 1, 1 0,
// 5 13, 1 0 = 36, even places S 18, M 12, R 17, 8 8, 0 0, H 7, 0 0 = 62; 98 mod 26 = 20, U),
// 00000000018 and 01234567897 with their check digits.
constexpr const char* Denuncia = R"(<?xml version="1.0" encoding="UTF-8"?>
<DenunceMensili>
  <DatiMittente Tipo="1">
    <CFPersonaMittente>RSSMRA80A01H501U</CFPersonaMittente>
    <RagSocMittente>STUDIO PROVA</RagSocMittente>
    <CFMittente>01234567897</CFMittente>
    <CFSoftwarehouse>01234567897</CFSoftwarehouse>
  </DatiMittente>
  <Azienda>
    <AnnoMeseDenuncia>2024-03</AnnoMeseDenuncia>
    <CFAzienda>00000000018</CFAzienda>
    <RagSocAzienda>AZIENDA PROVA</RagSocAzienda>
    <PosContributiva Composizione="01">
      <Matricola>1111111111</Matricola>
      <DenunciaIndividuale>
        <CFLavoratore>RSSMRA80A01H501U</CFLavoratore>
        <Cognome>ROSSI</Cognome>
        <Nome>MARIO</Nome>
        <Qualifica1>2</Qualifica1>
        <CodiceContratto>C011</CodiceContratto>
        <TipoCodiceContratto>02</TipoCodiceContratto>
        <DatiRetributivi>
          <Imponibile>2150</Imponibile>
          <Contributo>804,75</Contributo>
          <Settimana><IdSettimana>9</IdSettimana><TipoCopertura>X</TipoCopertura></Settimana>
          <Settimana><IdSettimana>10</IdSettimana><TipoCopertura>X</TipoCopertura></Settimana>
          <Settimana><IdSettimana>11</IdSettimana><TipoCopertura>X</TipoCopertura></Settimana>
          <Settimana><IdSettimana>12</IdSettimana><TipoCopertura>X</TipoCopertura></Settimana>
          <Settimana><IdSettimana>13</IdSettimana><TipoCopertura>X</TipoCopertura></Settimana>
          <GiorniRetribuiti>26</GiorniRetribuiti>
          <GiorniContribuiti>26</GiorniContribuiti>
        </DatiRetributivi>
      </DenunciaIndividuale>
      <DenunciaAziendale>
        <TrattQuotaLav>N</TrattQuotaLav>
        <NumLavoratori>1</NumLavoratori>
        <ForzaAziendale>1</ForzaAziendale>
        <DatiQuadraturaRetrContr>
          <NumDenIndiv>1</NumDenIndiv>
          <TotaleADebito>805</TotaleADebito>
          <TotaleACredito>0</TotaleACredito>
        </DatiQuadraturaRetrContr>
      </DenunciaAziendale>
    </PosContributiva>
    <ListaCollaboratori>
      <CAP>00100</CAP>
      <ISTAT>H501</ISTAT>
      <Collaboratore>
        <CFCollaboratore>VRDNNA80A41H501H</CFCollaboratore>
        <Cognome>VERDI</Cognome>
        <Nome>ANNA</Nome>
        <TipoRapporto>02</TipoRapporto>
        <Imponibile>2500</Imponibile>
        <Aliquota>3503</Aliquota>
        <Dal>2024-03-01</Dal>
        <Al>2024-03-31</Al>
      </Collaboratore>
    </ListaCollaboratori>
  </Azienda>
</DenunceMensili>)";

using Modifica = std::function<void(pugi::xml_node)>;

pugi::xml_node lavoratore(pugi::xml_node d) {
    return d.child("DenunceMensili")
        .child("Azienda")
        .child("PosContributiva")
        .child("DenunciaIndividuale");
}
pugi::xml_node retribuzione(pugi::xml_node d) {
    return lavoratore(d).child("DatiRetributivi");
}
pugi::xml_node quadratura(pugi::xml_node d) {
    return d.child("DenunceMensili")
        .child("Azienda")
        .child("PosContributiva")
        .child("DenunciaAziendale")
        .child("DatiQuadraturaRetrContr");
}
pugi::xml_node collaboratore(pugi::xml_node d) {
    return d.child("DenunceMensili")
        .child("Azienda")
        .child("ListaCollaboratori")
        .child("Collaboratore");
}
void imposta(pugi::xml_node genitore, const char* figlio, const char* valore) {
    genitore.child(figlio).text().set(valore);
}
// The element added before `prima` (a child of the same parent) or at the end.
void aggiungi(pugi::xml_node genitore, const char* figlio, const char* valore,
              const char* prima = nullptr) {
    pugi::xml_node n = prima != nullptr
                           ? genitore.insert_child_before(figlio, genitore.child(prima))
                           : genitore.append_child(figlio);
    n.text().set(valore);
}
// A week added after the last one.
void aggiungiSettimana(pugi::xml_node d, const char* id, const char* copertura) {
    pugi::xml_node dr = retribuzione(d);
    pugi::xml_node s = dr.insert_child_after("Settimana", dr.find_child([](pugi::xml_node n) {
        return std::string_view(n.name()) == "Settimana" &&
               std::string_view(n.next_sibling().name()) != "Settimana";
    }));
    s.append_child("IdSettimana").text().set(id);
    s.append_child("TipoCopertura").text().set(copertura);
}
void settimana(pugi::xml_node d, int indice, const char* id, const char* copertura) {
    pugi::xml_node s = retribuzione(d).child("Settimana");
    for (int i = 0; i < indice; ++i)
        s = s.next_sibling("Settimana");
    s.child("IdSettimana").text().set(id);
    s.child("TipoCopertura").text().set(copertura);
}

// A finding as the test compares it: control, element and value.
std::string breve(const RilievoUniemens& r) {
    return r.controllo + " " + r.elemento + " <" + r.valore + ">";
}

std::vector<std::string> rilievi(const Modifica& modifica) {
    pugi::xml_document d;
    EXPECT_TRUE(d.load_string(Denuncia));
    if (modifica) modifica(d);
    std::vector<std::string> esito;
    for (const auto& r : ControllaDocumentoUniemens(d))
        esito.push_back(breve(r));
    return esito;
}

TEST(ControlliUniemens, UnaDenunciaGiustaNonHaRilievi) {
    EXPECT_EQ(rilievi(nullptr), std::vector<std::string>{});
}

TEST(ControlliUniemens, OgniRegolaRilevaIlSuoValore) {
    const struct {
        const char* caso;
        Modifica modifica;
        std::vector<std::string> attesi;
    } casi[] = {
        // Tax codes.
        {"carattere di controllo del lavoratore errato",
         [](pugi::xml_node d) { imposta(lavoratore(d), "CFLavoratore", "RSSMRA80A01H501A"); },
         {"CodiceFiscale CFLavoratore <RSSMRA80A01H501A>"}},
        // The homonym's code, 1 of H501 become M: its own check letter, M.
        {"codice di omonimo giusto",
         [](pugi::xml_node d) { imposta(lavoratore(d), "CFLavoratore", "RSSMRA80A01H50MM"); },
         {}},
        {"codice di omonimo con il controllo del codice originario",
         [](pugi::xml_node d) { imposta(lavoratore(d), "CFLavoratore", "RSSMRA80A01H50MU"); },
         {"CodiceFiscale CFLavoratore <RSSMRA80A01H50MU>"}},
        {"cifra di controllo dell'azienda errata",
         [](pugi::xml_node d) {
             imposta(d.child("DenunceMensili").child("Azienda"), "CFAzienda", "00000000019");
         },
         {"CodiceFiscale CFAzienda <00000000019>"}},
        {"persona mittente con un codice di 11 cifre",
         [](pugi::xml_node d) {
             imposta(d.child("DenunceMensili").child("DatiMittente"), "CFPersonaMittente",
                     "01234567897");
         },
         {"CodiceFiscale CFPersonaMittente <01234567897>"}},
        {"collaboratore con il carattere di controllo errato",
         [](pugi::xml_node d) { imposta(collaboratore(d), "CFCollaboratore", "VRDNNA80A41H501A"); },
         {"CodiceFiscale CFCollaboratore <VRDNNA80A41H501A>"}},
        // The agreement.
        {"codice contratto mancante",
         [](pugi::xml_node d) {
             lavoratore(d).remove_child("CodiceContratto");
             lavoratore(d).remove_child("TipoCodiceContratto");
         },
         {"CodiceContratto CodiceContratto <>"}},
        {"codifica INPS dopo il febbraio 2022",
         [](pugi::xml_node d) { imposta(lavoratore(d), "TipoCodiceContratto", "01"); },
         {"TipoCodiceContratto TipoCodiceContratto <01>"}},
        {"codice di tre caratteri dichiarato CNEL",
         [](pugi::xml_node d) { imposta(lavoratore(d), "CodiceContratto", "011"); },
         {"CodiceContratto CodiceContratto <011>"}},
        {"nessun contratto: il codice residuale",
         [](pugi::xml_node d) { imposta(lavoratore(d), "CodiceContratto", "CDIV"); },
         {}},
        // Days and weeks.
        {"27 giorni retribuiti in un mese di 26 feriali",
         [](pugi::xml_node d) { imposta(retribuzione(d), "GiorniRetribuiti", "27"); },
         {"GiorniRetribuiti DatiRetributivi/GiorniRetribuiti <27>"}},
        // Hired on Monday 18 March: 18 to 23 and 25 to 30, 12 days at most.
        {"assunto il 18 con 26 giorni",
         [](pugi::xml_node d) {
             pugi::xml_node a = lavoratore(d).insert_child_before("Assunzione", retribuzione(d));
             a.append_child("GiornoAssunzione").text().set("18");
             a.append_child("TipoAssunzione").text().set("1");
         },
         {"GiorniRetribuiti DatiRetributivi/GiorniRetribuiti <26>"}},
        // Week 13 (24 to 30 March) not paid: the paid weeks hold 2 + 6 + 6 + 6 = 20 days.
        {"settimana non retribuita con 26 giorni",
         [](pugi::xml_node d) { settimana(d, 4, "13", "1"); },
         {"GiorniRetribuiti DatiRetributivi/GiorniRetribuiti <26>"}},
        {"la settimana del solo 31 marzo e' del mese",
         [](pugi::xml_node d) { aggiungiSettimana(d, "14", "X"); },
         {}},
        // Week 8 is February's: the days paid are then more than those of the weeks of March
        // declared, 6 x 4 = 24.
        {"settimana di febbraio",
         [](pugi::xml_node d) { settimana(d, 0, "8", "X"); },
         {"Settimana DatiRetributivi/Settimana/IdSettimana <8>",
          "GiorniRetribuiti DatiRetributivi/GiorniRetribuiti <26>"}},
        {"settimane utili oltre le sei del mese",
         [](pugi::xml_node d) { aggiungi(retribuzione(d), "SettimaneUtili", "700"); },
         {"SettimaneUtili DatiRetributivi/SettimaneUtili <700>"}},
        {"cessato prima di essere assunto",
         [](pugi::xml_node d) {
             pugi::xml_node a = lavoratore(d).insert_child_before("Assunzione", retribuzione(d));
             a.append_child("GiornoAssunzione").text().set("10");
             a.append_child("TipoAssunzione").text().set("1");
             pugi::xml_node c = lavoratore(d).insert_child_before("Cessazione", retribuzione(d));
             c.append_child("GiornoCessazione").text().set("5");
             c.append_child("TipoCessazione").text().set("1");
         },
         {"GiornoCessazione Cessazione/GiornoCessazione <5>"}},
        // Pay and contributions.
        {"imponibile senza contributo",
         [](pugi::xml_node d) { retribuzione(d).remove_child("Contributo"); },
         {"Contributo DatiRetributivi <>",
          "TotaleADebito DenunciaAziendale/DatiQuadraturaRetrContr/TotaleADebito <805>"}},
        {"contributi senza giorni contribuiti",
         [](pugi::xml_node d) { imposta(retribuzione(d), "GiorniContribuiti", "0"); },
         {"GiorniContribuiti DatiRetributivi/GiorniContribuiti <0>"}},
        {"settimane retribuite senza imponibile ne' contributo",
         [](pugi::xml_node d) {
             imposta(retribuzione(d), "Imponibile", "0");
             retribuzione(d).remove_child("Contributo");
             imposta(retribuzione(d), "GiorniContribuiti", "0");
             imposta(quadratura(d), "TotaleADebito", "0");
         },
         {"Imponibile DatiRetributivi/Imponibile <0>"}},
        // 26 x 56.87 = 1,478.62: 1,400 is under the minimum, 1,478 within its rounding.
        {"imponibile sotto il minimale",
         [](pugi::xml_node d) { imposta(retribuzione(d), "Imponibile", "1400"); },
         {"Minimale DatiRetributivi/Imponibile <1400>"}},
        {"imponibile al minimale arrotondato all'euro",
         [](pugi::xml_node d) { imposta(retribuzione(d), "Imponibile", "1478"); },
         {}},
        {"part-time sotto il minimale dei giorni pieni",
         [](pugi::xml_node d) {
             aggiungi(lavoratore(d), "PercPartTime", "5000", "DatiRetributivi");
             imposta(retribuzione(d), "Imponibile", "1075");
         },
         {}},
        // The solidarity contract's reduced hours, weeks paid in part with their event: the
        // pay of the month is the reduced time's, and so is its minimum.
        {"settimane ridotte dalla solidarieta' sotto il minimale dei giorni pieni",
         [](pugi::xml_node d) {
             imposta(retribuzione(d), "Imponibile", "1132");
             for (int i = 0; i < 5; ++i) {
                 settimana(d, i, std::to_string(9 + i).c_str(), "2");
                 pugi::xml_node s = retribuzione(d).child("Settimana");
                 for (int k = 0; k < i; ++k)
                     s = s.next_sibling("Settimana");
                 s.append_child("CodiceEvento").text().set("CSR");
             }
         },
         {}},
        // A worker declared by the week may carry the daily calendar of his wage-supplement
        // days, which says no coverage: his days are counted on the weeks.
        {"calendario giornaliero della cassa integrazione accanto alle settimane",
         [](pugi::xml_node d) {
             pugi::xml_node dr = retribuzione(d);
             for (int g = 1; g <= 31; ++g) {
                 pugi::xml_node giorno =
                     dr.insert_child_before("Giorno", dr.child("GiorniRetribuiti"));
                 giorno.append_attribute("GG").set_value(g);
                 giorno.append_child("Lavorato").text().set("S");
             }
         },
         {}},
        // Events credited and information items.
        {"differenza da accreditare di un evento delle settimane",
         [](pugi::xml_node d) {
             settimana(d, 2, "11", "1");
             retribuzione(d)
                 .child("Settimana")
                 .next_sibling()
                 .next_sibling()
                 .append_child("CodiceEvento")
                 .text()
                 .set("CGO");
             imposta(retribuzione(d), "GiorniRetribuiti", "20");
             imposta(retribuzione(d), "GiorniContribuiti", "20");
             pugi::xml_node a = retribuzione(d).insert_child_before(
                 "DifferenzeAccredito", retribuzione(d).child("GiorniRetribuiti"));
             a.append_child("CodiceEvento").text().set("CGO");
             a.append_child("DiffAccredito").text().set("513");
         },
         {}},
        {"differenza da accreditare di un evento che il mese non dichiara",
         [](pugi::xml_node d) {
             pugi::xml_node a = retribuzione(d).insert_child_before(
                 "DifferenzeAccredito", retribuzione(d).child("GiorniRetribuiti"));
             a.append_child("CodiceEvento").text().set("MAL");
             a.append_child("DiffAccredito").text().set("300");
         },
         {"DifferenzeAccredito DatiRetributivi/DifferenzeAccredito/CodiceEvento <MAL>"}},
        {"informazione di un mese successivo",
         [](pugi::xml_node d) {
             pugi::xml_node i = retribuzione(d).append_child("InfoAggCausaliContrib");
             i.append_child("CodiceCausale").text().set("L999");
             i.append_child("IdentMotivoUtilizzoCausale").text().set("X");
             i.append_child("AnnoMeseRif").text().set("2024-04");
             i.append_child("ImportoAnnoMeseRif").text().set("10,00");
         },
         {"AnnoMeseRif DatiRetributivi/InfoAggCausaliContrib/AnnoMeseRif <2024-04>"}},
        // The company's quadrature.
        {"numero di denunce individuali errato",
         [](pugi::xml_node d) { imposta(quadratura(d), "NumDenIndiv", "2"); },
         {"NumDenIndiv DenunciaAziendale/DatiQuadraturaRetrContr/NumDenIndiv <2>"}},
        {"totale a debito oltre i contributi",
         [](pugi::xml_node d) { imposta(quadratura(d), "TotaleADebito", "900"); },
         {"TotaleADebito DenunciaAziendale/DatiQuadraturaRetrContr/TotaleADebito <900>"}},
        {"totale a debito sotto i contributi",
         [](pugi::xml_node d) { imposta(quadratura(d), "TotaleADebito", "700"); },
         {"TotaleADebito DenunciaAziendale/DatiQuadraturaRetrContr/TotaleADebito <700>"}},
        {"credito di una voce individuale non sommato",
         [](pugi::xml_node d) {
             pugi::xml_node c = retribuzione(d).insert_child_before(
                 "AltreACredito", retribuzione(d).child("Settimana"));
             c.append_child("CausaleACredito").text().set("L999");
             c.append_child("ImportoACredito").text().set("129,00");
         },
         {"TotaleACredito DenunciaAziendale/DatiQuadraturaRetrContr/TotaleACredito <0>"}},
        // An additional information item may be of either side: the totals are known only to
        // be at least the sums of the items that are certain.
        {"voci la cui parte dipende dal codice",
         [](pugi::xml_node d) {
             pugi::xml_node i = retribuzione(d).append_child("InfoAggCausaliContrib");
             i.append_child("CodiceCausale").text().set("L999");
             i.append_child("IdentMotivoUtilizzoCausale").text().set("X");
             i.append_child("AnnoMeseRif").text().set("2024-03");
             i.append_child("ImportoAnnoMeseRif").text().set("129,00");
             imposta(quadratura(d), "TotaleACredito", "129");
             imposta(quadratura(d), "TotaleADebito", "900");
         },
         {}},
        // The collaborator.
        {"collaboratore senza aliquota",
         [](pugi::xml_node d) { imposta(collaboratore(d), "Aliquota", "0"); },
         {"Aliquota Aliquota <0>"}},
        {"attivita' che finisce prima di iniziare",
         [](pugi::xml_node d) { imposta(collaboratore(d), "Al", "2024-02-29"); },
         {"Al Al <2024-02-29>"}},
    };
    for (const auto& c : casi)
        EXPECT_EQ(rilievi(c.modifica), c.attesi) << c.caso;
}

// 1 January 2022 was a Saturday: week 1 is that day alone, week 2 starts on Sunday 2 and
// Monday 31 January falls in week 6. The worker's weeks 2 to 6 are paid (6 x 4 + 1 = 25 days);
// a week not paid is added, of the month or not.
TEST(ControlliUniemens, LeSettimaneDelMeseSonoQuelleDiInps) {
    const struct {
        const char* id;
        bool rilevata;
    } casi[] = {{"1", false}, {"7", true}, {"53", true}};
    for (const auto& c : casi) {
        const auto trovati = rilievi([&](pugi::xml_node d) {
            imposta(d.child("DenunceMensili").child("Azienda"), "AnnoMeseDenuncia", "2022-01");
            for (int i = 0; i < 5; ++i)
                settimana(d, i, std::to_string(i + 2).c_str(), "X");
            imposta(retribuzione(d), "GiorniRetribuiti", "25");
            imposta(retribuzione(d), "GiorniContribuiti", "25");
            aggiungiSettimana(d, c.id, "1");
        });
        const std::vector<std::string> attesi =
            c.rilevata
                ? std::vector<std::string>{"Settimana DatiRetributivi/Settimana/IdSettimana <" +
                                           std::string(c.id) + ">"}
                : std::vector<std::string>{};
        EXPECT_EQ(trovati, attesi) << "settimana " << c.id;
    }
}

// The entertainment worker declared day by day: the days paid are those of his calendar.
TEST(ControlliUniemens, IGiorniRetribuitiDelCalendarioGiornaliero) {
    const auto trovati = rilievi([](pugi::xml_node d) {
        pugi::xml_node dr = retribuzione(d);
        while (dr.child("Settimana"))
            dr.remove_child("Settimana");
        for (int g = 1; g <= 31; ++g) {
            pugi::xml_node giorno = dr.insert_child_before("Giorno", dr.child("GiorniRetribuiti"));
            giorno.append_attribute("GG").set_value(g);
            const bool lavorato = g <= 20;
            giorno.append_child("Lavorato").text().set(lavorato ? "S" : "N");
            giorno.append_child("TipoCoperturaGiorn").text().set(lavorato ? "X" : "1");
        }
    });
    EXPECT_EQ(trovati,
              std::vector<std::string>{"GiorniRetribuiti DatiRetributivi/GiorniRetribuiti <26>"});
}

TEST(ControlliUniemens, UnFileIlleggibileEUnRilievo) {
    testing::RadiceTemporanea radice;
    const std::string file = radice.cartella() + "/rotto.xml";
    test::scriviFile(file, "<DenunceMensili><Azienda>");
    const auto trovati = ControllaFileUniemens(file);
    ASSERT_EQ(trovati.size(), 1u);
    EXPECT_EQ(trovati[0].controllo, "File");
    EXPECT_NE(TestoRilievoUniemens(trovati[0]).find("file non letto"), std::string::npos);
}

TEST(ControlliUniemens, IlTestoDelRilievoNominaChiEDove) {
    pugi::xml_document d;
    ASSERT_TRUE(d.load_string(Denuncia));
    imposta(retribuzione(d), "GiorniRetribuiti", "27");
    const auto trovati = ControllaDocumentoUniemens(d);
    ASSERT_EQ(trovati.size(), 1u);
    EXPECT_EQ(TestoRilievoUniemens(trovati[0]),
              "GiorniRetribuiti: azienda 00000000018, posizione 1111111111, lavoratore "
              "RSSMRA80A01H501U ROSSI MARIO: DatiRetributivi/GiorniRetribuiti <27>: i giorni da "
              "lunedi' a sabato dal 1 al 31 del mese sono 26");
}

}  // namespace
}  // namespace kal::xml
