#include "filing_desk/core/codici_calamita.hpp"

#include <array>
#include <string>
#include <utility>

namespace kal::desk {

namespace {

// Code and description of each event; a description of several lines keeps its line breaks.
constexpr std::array<std::pair<const char*, const char*>, 35> calamita = {{
    {"01", "Sospensione dei versamenti a seguito emergenza BSE (L.n.305/2001)"},
    {"04",
     "Sospensione contributi province Campobasso e Foggia\r\n(Ordinanza n.3496 del 17/02/2006 e "
     "succ.)"},
    {"05",
     "Sospensione quota collaboratore residente provincia Campobasso\r\n(Ordinanza n.3507 del "
     "05/04/2006)"},
    {"06", "Sospensione contributi per influenza aviaria (L.n.81/2006)"},
    {"07",
     "Sospensione contributi per eventi alluvionali del giorno 03/07/2006\r\ndella provincia di "
     "Vibo Valentia"},
    {"08", "Sospensione contributi per il terremoto della regione Abruzzo\r\n(OPCM n.3754/2009)"},
    {"09",
     "Sospensione contributi per eventi alluvionali della Provincia di Messina\r\n(Ordinanza "
     "n.3825/2009)"},
    {"10", "Sospensione contributi per incidente ferroviario di Viareggio\r\n(OPCM n.3834/2009)"},
    {"11",
     "Sospensione contributi per eventi metereologici delle province di Lucca,\r\nPisa e Massa "
     "Carrara (OPCM n.3856/2009)"},
    {"12",
     "Sospensione contributi per gravi dissesti idrogeologici della provincia di\r\nMessina dei "
     "giorni 11-17/2/2010 (OPCM n.3865/2010)"},
    {"13",
     "Sospensione contributi per eventi alluvionali del 4 ottobre 2010 in\r\nprovincia di Genova e "
     "Savona (OPCM n.3903/2010)"},
    {"14",
     "Sospensione contributi per eventi alluvionali nei territori della regione\r\nVeneto nei "
     "giorni dal 31 ottobre al 2 novembre 2010 (D.Interministeriale\r\n1° dicembre 2010)"},
    {"15",
     "Sospensione contributi per emergenza umanitaria sull'isola di Lampedusa.\r\nOrdinanza n. "
     "3947 del 16 giugno 2011, DL n. 98/2011, DL n. 95/2012,\r\nL.147/2013. Validità dal 27 giugno "
     "2011 al 31 dicembre 2014\r\n(Msg 2072/2014, DL n. 192/2014)"},
    {"16",
     "Sospensione contributi a causa degli eventi sismici del 20 e 29 maggio \r\n2012 verificatisi "
     "nei territori delle province di Bologna, Ferrara,\r\nModena, Reggio Emilia, Mantova e "
     "Rovigo. Decreto MEF 1 giugno 2012\r\ne Legge n.122/2012 di conversione con modificazioni del "
     "D.L. 74/2012.\r\nValidità dal 20 maggio 2012 al 30 novembre 2012. Msg 13318/2012."},
    {"17",
     "Sospensione contributi a causa dell'evento alluvionale del 17 gennaio\r\n2014 nei medesimi "
     "territori colpiti dal sisma del 20 e 29 maggio 2012\r\n(circ. 26/2014) e degli eventi "
     "atmosferici avvenuti dal 30 gennaio al 18\r\nfebbraio 2014 nella regione Veneto (L. 50/2014, "
     "circ. n. 58/2014)"},
    {"18",
     "Sospensione contributi a causa del sisma del 24 agosto 2016 D.L. n.\r\n189/2016, circ. n. "
     "204/2016."},
    {"S1",
     "Sospensione contributi causa malattia e/o infortunio grave come disciplinato\r\nda articolo "
     "14, comma 3 legge n. 81/2017 (circolare n. 69/2018)"},
    {"23",
     "Sospensione contributi a causa del sisma del 21 agosto 2017, D.L. n.\r\n109/2018 (Sisma "
     "Isola di Ischia del 21 agosto 2017)"},
    {"24",
     "Sospensione contributi a causa dell'emergenza epidemiologica da COVID-19,\r\nD.L. n. 9/2020, "
     "art. 5. Validità dal 23 febbraio al 30 aprile 2020"},
    {"25",
     "Sospensione contributiva a causa dell'emergenza epidemiologica da COVID-19.\r\nD.L. n. "
     "9/2020, art. 8 e D.L. n 18/2020, art. 61. Validità dal 2 marzo al 30 aprile 2020"},
    {"26",
     "Sospensione contributiva a causa dell'emergenza epidemiologica da COVID-19.\r\nD.L. n. "
     "18/2020, art. 61, comma 5. Validità dal 2 marzo al 31 maggio 2020"},
    {"27",
     "Sospensione contributiva a causa dell'emergenza epidemiologica da COVID-19. \r\nD.L. n. "
     "18/2020, art. 62, comma 2. Validità dall'8 marzo 2020 al 31 marzo 2020"},
    {"28",
     "Sospensione contributiva a causa dell'emergenza epidemiologica da COVID-19. \r\nD.L. n. "
     "23/2020, art. 18, commi 1 e 2. Validità dal 1 aprile al 31 maggio 2020"},
    {"29",
     "Sospensione contributiva a causa dell'emergenza epidemiologica da COVID-19. \r\nD.L. n. "
     "23/2020, art. 18, commi 3 e 4. Validità dal 1 aprile al 31 maggio 2020"},
    {"30",
     "Sospensione contributiva a causa dell'emergenza epidemiologica da COVID-19. \r\nD.L. n. "
     "23/2020, art. 18, comma 5. Validità dal 1 aprile al 31 maggio 2020"},
    {"31",
     "Sospensione contributiva a causa dell'emergenza epidemiologica da COVID-19.\r\nD.L. n. "
     "18/2020, art. 78, comma 2-quinquiesdecies, introdotto dalla legge n. 27/2020.\r\nValidità "
     "dal 30 aprile al 15 luglio 2020"},
    {"32",
     "Sospensione contributiva emergenza epidemiologica Covid 19 - Decreto-Legge 157/2020 art. 2, "
     "comma 1.\r\nValidità dal 1 novembre al 30 novembre 2020."},
    {"33",
     "Sospensione contributiva emergenza epidemiologica Covid 19 - Decreto-Legge 157/2020 art. 2, "
     "comma 2.\r\nValidità dal 1 novembre al 30 novembre 2020."},
    {"34",
     "Sospensione contributiva emergenza epidemiologica Covid 19 - Decreto-Legge 157/2020 art. 2, "
     "comma 3.\r\nValidità dal 1 novembre al 30 novembre 2020."},
    {"35",
     "Sospensione contributiva a causa emergenza epidemiologica da COVID-19: disposizioni, per il "
     "territorio \r\ndel Comune di Lampedusa e Linosa, concernenti la sospensione dei termini ai "
     "sensi del decreto-legge \r\n14 agosto 2020, n. 104, convertito, con modificazioni, dalla "
     "legge 13 ottobre 2020, n. 126. \r\nValidità dal 1 dicembre 2017 al 30 novembre 2020."},
    {"36",
     "Sospensione contributiva per le federazioni sportive nazionali, gli enti di promozione "
     "sportiva e le \r\nassociazioni e società sportive professionistiche e dilettantistiche. "
     "Legge n. 178/2020, Art. 1. Validità\r\n dall'1 gennaio al 28 febbraio 2021"},
    {"37",
     "Sospensione contributiva per federazioni sportive nazionali, degli enti di promozione "
     "sportiva, delle\r\nassociazioni e delle società sportive professionistiche e "
     "dilettantistiche. Art. 3 - quater d.l. n. 146/2021.\r\nValidità dal 1 al 31 dicembre 2021 "
     "periodo di competenza 11/2021"},
    {"38",
     "Sospensione contributiva per federazioni sportive nazionali, enti di promozione sportiva, "
     "associazioni e\r\nsocietà sportive professionistiche e dilettantistiche nell'ambito di "
     "competizioni sportive DPCM 24 ottobre 2020.\r\nLegge n.234/2021 art. 1 comma 923 e Decreto "
     "legge n.17/2022 art. 7 comma 3 bis.\r\nValidità dal 1 gennaio al 31 luglio 2022 periodo di "
     "competenza dicembre 2021 - ottobre 2022."},
    {"39",
     "Sospensione contributiva evento alluvionale del 26 novembre 2022 nei comuni di Casamicciola "
     "Terme\r\ne Lacco Ameno dell'Isola di Ischia. Decreto-Legge n. 186/2022 Art. 1. Validità dal "
     "26 novembre 2022\r\nal 30 giugno 2023. Circolare n. 36/2023"},
    {"40",
     "Sospensione contributiva evento alluvionale di cui al Decreto-Legge n. 61/2023. Validità dal "
     "1° maggio 2023\r\nal 31 agosto 2023"},
}};

}  // namespace

void sbCaricaVistaCalamita(ui::VistaStatica& lista) {
    lista.ImpostaTitolo("Codice calamità");
    int opzione = 0;
    lista.AggiungiRiga(std::string("Codice") + ui::VistaStatica::Separatore() + "Descrizione", 0,
                       opzione);
    for (const auto& [codice, descrizione] : calamita) {
        opzione = 0;
        lista.AggiungiRiga(std::string(codice) + ui::VistaStatica::Separatore() + descrizione, 1,
                           opzione);
    }
}

}  // namespace kal::desk
