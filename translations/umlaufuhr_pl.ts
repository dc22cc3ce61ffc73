<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="de">
<context>
    <name>Chart</name>
    <message>
        <source>Merkur</source>
        <extracomment>Planet name, bold, centred under its picture. Neighbouring planets are 238 pixels apart; keep it to the usual short name (at most about 12 letters).</extracomment>
        <translation>Merkury</translation>
    </message>
    <message>
        <source>Venus</source>
        <extracomment>Planet name, bold, centred under its picture (see Merkur).</extracomment>
        <translation>Wenus</translation>
    </message>
    <message>
        <source>Erde</source>
        <extracomment>Planet name, bold, centred under its picture (see Merkur).</extracomment>
        <translation>Ziemia</translation>
    </message>
    <message>
        <source>Mars</source>
        <extracomment>Planet name, bold, centred under its picture (see Merkur).</extracomment>
        <translation>Mars</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <extracomment>Planet name, bold, centred under its picture (see Merkur).</extracomment>
        <translation>Jowisz</translation>
    </message>
    <message>
        <source>Saturn</source>
        <extracomment>Planet name, bold, centred under its picture (see Merkur).</extracomment>
        <translation>Saturn</translation>
    </message>
    <message>
        <source>Uranus</source>
        <extracomment>Planet name, bold, centred under its picture (see Merkur).</extracomment>
        <translation>Uran</translation>
    </message>
    <message>
        <source>Neptun</source>
        <extracomment>Planet name, bold, centred under its picture (see Merkur).</extracomment>
        <translation>Neptun</translation>
    </message>
    <message>
        <source>%1 Merkurjahre</source>
        <extracomment>First line under Mercury&apos;s name: the age in Mercury&apos;s years. %1 is the number, up to &quot;-34871,46&quot; in the language&apos;s digits and separator. The whole line may be 234 pixels wide at the regular 14-point size (about 22 characters); use the language&apos;s usual short wording, and keep %1 first if the language allows. This entry serves numbers with decimals (&quot;1,5&quot;, &quot;44,08&quot;): use the form your language takes after a fraction. A whole number has its own entry with plural forms (marked &quot;whole number&quot;).</extracomment>
        <translation>%1 roku</translation>
    </message>
    <message>
        <source>%1 Merkurtage</source>
        <extracomment>Second line under Mercury&apos;s name: the age in Mercury&apos;s solar days (from one sunrise to the next). %1 is the number, up to &quot;-52308,06&quot;; at most 234 pixels (see the years line).</extracomment>
        <translation>%1 dnia</translation>
    </message>
    <message>
        <source>%1 Venusjahre</source>
        <extracomment>Venus&apos;s years line, %1 up to &quot;-13652,01&quot; (see &quot;%1 Merkurjahre&quot;).</extracomment>
        <translation>%1 roku</translation>
    </message>
    <message>
        <source>%1 Venustage</source>
        <extracomment>Venus&apos;s days line, %1 up to &quot;-12623,18&quot; (see &quot;%1 Merkurtage&quot;).</extracomment>
        <translation>%1 dnia</translation>
    </message>
    <message>
        <source>%1 Erdjahre</source>
        <extracomment>Earth&apos;s years line, %1 up to &quot;-8398,68&quot; (see &quot;%1 Merkurjahre&quot;).</extracomment>
        <translation>%1 roku</translation>
    </message>
    <message>
        <source>%1 Erdtage</source>
        <extracomment>Earth&apos;s days line, %1 up to &quot;-3067670&quot;, always whole days (see &quot;%1 Merkurtage&quot;).</extracomment>
        <translation>%1 dnia</translation>
    </message>
    <message>
        <source>%1 Marsjahre</source>
        <extracomment>Mars&apos;s years line, %1 up to &quot;-4465,37&quot; (see &quot;%1 Merkurjahre&quot;).</extracomment>
        <translation>%1 roku</translation>
    </message>
    <message>
        <source>%1 Marstage</source>
        <extracomment>Mars&apos;s days line, %1 up to &quot;-2990057,82&quot; (see &quot;%1 Merkurtage&quot;).</extracomment>
        <translation>%1 dnia</translation>
    </message>
    <message>
        <source>%1 Jupiterjahre</source>
        <extracomment>Jupiter&apos;s years line, %1 up to &quot;-707,99&quot; (see &quot;%1 Merkurjahre&quot;).</extracomment>
        <translation>%1 roku</translation>
    </message>
    <message>
        <source>%1 Jupitertage</source>
        <extracomment>Jupiter&apos;s days line, %1 up to &quot;-7418073,22&quot;, the widest number (see &quot;%1 Merkurtage&quot;).</extracomment>
        <translation>%1 dnia</translation>
    </message>
    <message>
        <source>%1 Saturnjahre</source>
        <extracomment>Saturn&apos;s years line, %1 up to &quot;-285,21&quot; (see &quot;%1 Merkurjahre&quot;).</extracomment>
        <translation>%1 roku</translation>
    </message>
    <message>
        <source>%1 Saturntage</source>
        <extracomment>Saturn&apos;s days line, %1 up to &quot;-6909011,06&quot; (see &quot;%1 Merkurtage&quot;).</extracomment>
        <translation>%1 dnia</translation>
    </message>
    <message>
        <source>%1 Uranusjahre</source>
        <extracomment>Uranus&apos;s years line, %1 up to &quot;-99,96&quot; (see &quot;%1 Merkurjahre&quot;).</extracomment>
        <translation>%1 roku</translation>
    </message>
    <message>
        <source>%1 Uranustage</source>
        <extracomment>Uranus&apos;s days line, %1 up to &quot;-4270558,1&quot; (see &quot;%1 Merkurtage&quot;).</extracomment>
        <translation>%1 dnia</translation>
    </message>
    <message>
        <source>%1 Neptunjahre</source>
        <extracomment>Neptune&apos;s years line, %1 up to &quot;-50,97&quot; (see &quot;%1 Merkurjahre&quot;).</extracomment>
        <translation>%1 roku</translation>
    </message>
    <message>
        <source>%1 Neptuntage</source>
        <extracomment>Neptune&apos;s days line, %1 up to &quot;-4570085,66&quot; (see &quot;%1 Merkurtage&quot;).</extracomment>
        <translation>%1 dnia</translation>
    </message>
    <message>
        <source>Jahrestag am </source>
        <extracomment>Third line of each planet&apos;s block, above the date on which the person completes their next whole year on that planet: their next birthday there, as one speaks of a next Martian birthday (&quot;next birthday&quot;). Use the word for a person&apos;s birthday, not the one for the anniversary of an event such as a wedding or a founding. Keep the trailing space. At most 234 pixels.</extracomment>
        <translation>Następne urodziny </translation>
    </message>
    <message>
        <source>,</source>
        <extracomment>The decimal separator of the years and days lines, one character: the one the language writes between whole part and decimals (German &quot;,&quot;, English &quot;.&quot;).</extracomment>
        <translation>,</translation>
    </message>
    <message numerus="yes">
        <source>%1 Merkurjahre</source>
        <comment>whole number</comment>
        <extracomment>The years line under Mercury&apos;s name, as &quot;%1 Merkurjahre&quot;, when the number is whole (no decimals: &quot;1&quot;, &quot;2&quot;, &quot;16100&quot;). Give each plural form of your language for that count, with %1 (not %n) where the number goes: &quot;%1 Mercury year&quot; / &quot;%1 Mercury years&quot;. Where your language has one wording for every number, repeat it in each form. At most 234 pixels.</extracomment>
        <translation>
            <numerusform>%1 rok</numerusform>
            <numerusform>%1 lata</numerusform>
            <numerusform>%1 lat</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 Merkurtage</source>
        <comment>whole number</comment>
        <extracomment>Mercury&apos;s days line for a whole number (see &quot;%1 Merkurjahre&quot; for a whole number).</extracomment>
        <translation>
            <numerusform>%1 dzień</numerusform>
            <numerusform>%1 dni</numerusform>
            <numerusform>%1 dni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 Venusjahre</source>
        <comment>whole number</comment>
        <extracomment>Venus&apos;s years line for a whole number (see &quot;%1 Merkurjahre&quot; for a whole number).</extracomment>
        <translation>
            <numerusform>%1 rok</numerusform>
            <numerusform>%1 lata</numerusform>
            <numerusform>%1 lat</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 Venustage</source>
        <comment>whole number</comment>
        <extracomment>Venus&apos;s days line for a whole number (see &quot;%1 Merkurjahre&quot; for a whole number).</extracomment>
        <translation>
            <numerusform>%1 dzień</numerusform>
            <numerusform>%1 dni</numerusform>
            <numerusform>%1 dni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 Erdjahre</source>
        <comment>whole number</comment>
        <extracomment>Earth&apos;s years line for a whole number (see &quot;%1 Merkurjahre&quot; for a whole number).</extracomment>
        <translation>
            <numerusform>%1 rok</numerusform>
            <numerusform>%1 lata</numerusform>
            <numerusform>%1 lat</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 Erdtage</source>
        <comment>whole number</comment>
        <extracomment>Earth&apos;s days line for a whole number (see &quot;%1 Merkurjahre&quot; for a whole number).</extracomment>
        <translation>
            <numerusform>%1 dzień</numerusform>
            <numerusform>%1 dni</numerusform>
            <numerusform>%1 dni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 Marsjahre</source>
        <comment>whole number</comment>
        <extracomment>Mars&apos;s years line for a whole number (see &quot;%1 Merkurjahre&quot; for a whole number).</extracomment>
        <translation>
            <numerusform>%1 rok</numerusform>
            <numerusform>%1 lata</numerusform>
            <numerusform>%1 lat</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 Marstage</source>
        <comment>whole number</comment>
        <extracomment>Mars&apos;s days line for a whole number (see &quot;%1 Merkurjahre&quot; for a whole number).</extracomment>
        <translation>
            <numerusform>%1 dzień</numerusform>
            <numerusform>%1 dni</numerusform>
            <numerusform>%1 dni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 Jupiterjahre</source>
        <comment>whole number</comment>
        <extracomment>Jupiter&apos;s years line for a whole number (see &quot;%1 Merkurjahre&quot; for a whole number).</extracomment>
        <translation>
            <numerusform>%1 rok</numerusform>
            <numerusform>%1 lata</numerusform>
            <numerusform>%1 lat</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 Jupitertage</source>
        <comment>whole number</comment>
        <extracomment>Jupiter&apos;s days line for a whole number (see &quot;%1 Merkurjahre&quot; for a whole number).</extracomment>
        <translation>
            <numerusform>%1 dzień</numerusform>
            <numerusform>%1 dni</numerusform>
            <numerusform>%1 dni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 Saturnjahre</source>
        <comment>whole number</comment>
        <extracomment>Saturn&apos;s years line for a whole number (see &quot;%1 Merkurjahre&quot; for a whole number).</extracomment>
        <translation>
            <numerusform>%1 rok</numerusform>
            <numerusform>%1 lata</numerusform>
            <numerusform>%1 lat</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 Saturntage</source>
        <comment>whole number</comment>
        <extracomment>Saturn&apos;s days line for a whole number (see &quot;%1 Merkurjahre&quot; for a whole number).</extracomment>
        <translation>
            <numerusform>%1 dzień</numerusform>
            <numerusform>%1 dni</numerusform>
            <numerusform>%1 dni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 Uranusjahre</source>
        <comment>whole number</comment>
        <extracomment>Uranus&apos;s years line for a whole number (see &quot;%1 Merkurjahre&quot; for a whole number).</extracomment>
        <translation>
            <numerusform>%1 rok</numerusform>
            <numerusform>%1 lata</numerusform>
            <numerusform>%1 lat</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 Uranustage</source>
        <comment>whole number</comment>
        <extracomment>Uranus&apos;s days line for a whole number (see &quot;%1 Merkurjahre&quot; for a whole number).</extracomment>
        <translation>
            <numerusform>%1 dzień</numerusform>
            <numerusform>%1 dni</numerusform>
            <numerusform>%1 dni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 Neptunjahre</source>
        <comment>whole number</comment>
        <extracomment>Neptune&apos;s years line for a whole number (see &quot;%1 Merkurjahre&quot; for a whole number).</extracomment>
        <translation>
            <numerusform>%1 rok</numerusform>
            <numerusform>%1 lata</numerusform>
            <numerusform>%1 lat</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 Neptuntage</source>
        <comment>whole number</comment>
        <extracomment>Neptune&apos;s days line for a whole number (see &quot;%1 Merkurjahre&quot; for a whole number).</extracomment>
        <translation>
            <numerusform>%1 dzień</numerusform>
            <numerusform>%1 dni</numerusform>
            <numerusform>%1 dni</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>app</name>
    <message>
        <source>Qts Plattform %1 lässt sich nicht starten.</source>
        <translation>Nie można uruchomić platformy Qt %1.</translation>
    </message>
    <message>
        <source>Keine Anzeige angegeben: Weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt; das Programm braucht eine grafische Sitzung.</source>
        <translation>Nie podano ekranu: nie ustawiono ani DISPLAY, ani WAYLAND_DISPLAY; program wymaga sesji graficznej.</translation>
    </message>
    <message>
        <source>Weder die Wayland-Anzeige %1 noch die Anzeige %2 lässt sich öffnen: Dort läuft kein Wayland-Compositor und kein X-Server.</source>
        <translation>Nie można otworzyć ani ekranu Wayland %1, ani ekranu %2: nie działa tam ani kompozytor Wayland, ani serwer X.</translation>
    </message>
    <message>
        <source>Die Wayland-Anzeige %1 lässt sich nicht öffnen: Dort läuft kein Wayland-Compositor.</source>
        <translation>Nie można otworzyć ekranu Wayland %1: nie działa tam kompozytor Wayland.</translation>
    </message>
    <message>
        <source>Keine X-Anzeige angegeben: DISPLAY ist nicht gesetzt.</source>
        <translation>Nie podano ekranu X: zmienna DISPLAY nie jest ustawiona.</translation>
    </message>
    <message>
        <source>Die Anzeige %1 lässt sich nicht öffnen: Dort läuft kein X-Server.</source>
        <translation>Nie można otworzyć ekranu %1: nie działa tam serwer X.</translation>
    </message>
    <message>
        <source>Die Anzeige %1 lässt sich nicht öffnen: Der X-Server dort verweigert die Verbindung (%2).</source>
        <extracomment>Printed on the terminal when the X server at the display (%1, in quotation marks) answered and refused the connection, for instance for want of the right authorization; %2 is what Qt and the X server said, in English.</extracomment>
        <translation>Nie można otworzyć ekranu %1: serwer X odmawia tam połączenia (%2).</translation>
    </message>
</context>
<context>
    <name>app::AnniversaryCalendar</name>
    <message>
        <source>%1.</source>
        <comment>ordinal ending in 1</comment>
        <extracomment>An ordinal number before &quot;birthday&quot; in a calendar event&apos;s title: %1 is a whole number ending in 1 but not in 11 (1, 21, 101). German &quot;%1.&quot;, English &quot;%1st&quot;.</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1.</source>
        <comment>ordinal ending in 2</comment>
        <extracomment>The same ordinal for a number ending in 2 but not in 12 (2, 22). English &quot;%1nd&quot;.</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1.</source>
        <comment>ordinal ending in 3</comment>
        <extracomment>The same ordinal for a number ending in 3 but not in 13 (3, 23). English &quot;%1rd&quot;.</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1.</source>
        <comment>ordinal of any other number</comment>
        <extracomment>The same ordinal for every other number (4, 11, 12, 13, 45). English &quot;%1th&quot;.</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1 Geburtstag</source>
        <extracomment>Title of the calendar event on a birthday; %1 is the ordinal (&quot;45.&quot;, &quot;45th&quot;). German &quot;45. Geburtstag&quot;, English &quot;45th birthday&quot;.</extracomment>
        <translation>%1 urodziny</translation>
    </message>
    <message>
        <source>%1. %2jahr</source>
        <extracomment>Title of the calendar event on which a planet year is completed: %1 is the plain number of that year, %2 the planet&apos;s name as under its picture. German &quot;25. Marsjahr&quot;, English &quot;Mars year 25&quot;.</extracomment>
        <translation>%2: %1. rok</translation>
    </message>
    <message>
        <source>%1 · Geburtsdatum %2 · an diesem Tag %3</source>
        <extracomment>Description of a calendar event of an anniversary: %1 is the planet&apos;s name, %2 the birth date as the date field shows it, %3 the age that day as the chart&apos;s years line writes it (&quot;25 Marsjahre&quot;).</extracomment>
        <translation>%1 · Data urodzenia %2 · tego dnia %3</translation>
    </message>
    <message>
        <source>%1: %2 am %3 fehlt im Kalender, denn iCalendar kann keine Jahre nach 9999 speichern.</source>
        <extracomment>Said in the saved calendar and to the user for an anniversary left out of it: %1 is the planet&apos;s name, %2 the event&apos;s title (&quot;45. Geburtstag&quot;), %3 its date as the chart shows it.</extracomment>
        <translation>%1: %2 w dniu %3 nie ma w kalendarzu, bo iCalendar nie zapisuje lat po 9999.</translation>
    </message>
</context>
<context>
    <name>app::ChartResult</name>
    <message>
        <source>Zu wenig Arbeitsspeicher</source>
        <extracomment>The error box&apos;s text when the chart cannot be worked out for want of memory.</extracomment>
        <translation>Za mało pamięci</translation>
    </message>
    <message>
        <source>Ungültiges Argument zum Codieren des Datums</source>
        <extracomment>The error box&apos;s text when a date of the chart falls outside the calendar (before the year 1 or after 9999).</extracomment>
        <translation>Nieprawidłowy argument przy kodowaniu daty</translation>
    </message>
    <message>
        <source>%1: %2, %3, Geburtstag am %4</source>
        <extracomment>Spoken by screen readers after a date changed: the planet&apos;s name, its first two lines and the date of its fourth line, as the chart shows them.</extracomment>
        <translation>%1: %2, %3, następne urodziny %4</translation>
    </message>
</context>
<context>
    <name>app::ChartSharing</name>
    <message>
        <source>Auf dem Datenträger mit dem Ordner „%1“ ist nicht genug Platz frei. Das Bild wurde nicht gespeichert.</source>
        <extracomment>Message box after saving the chart&apos;s picture failed for want of disk space; %1 is the folder.</extracomment>
        <translation>Na dysku z folderem „%1” brakuje wolnego miejsca. Obraz nie został zapisany.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ ist schreibgeschützt. Das Bild wurde nicht gespeichert.</source>
        <extracomment>Message box after saving the chart&apos;s picture failed: the file is read-only; %1 is the file.</extracomment>
        <translation>Plik „%1” jest tylko do odczytu. Obraz nie został zapisany.</translation>
    </message>
    <message>
        <source>In den Ordner „%1“ darf nicht geschrieben werden. Das Bild wurde nicht gespeichert.</source>
        <extracomment>Message box after saving the chart&apos;s picture failed for want of permission; %1 is the folder.</extracomment>
        <translation>Brak uprawnień do zapisu w folderze „%1”. Obraz nie został zapisany.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ konnte nicht geschrieben werden. Das Bild wurde nicht gespeichert.</source>
        <extracomment>Message box after saving the chart&apos;s picture failed for another reason; %1 is the file.</extracomment>
        <translation>Nie udało się zapisać pliku „%1”. Obraz nie został zapisany.</translation>
    </message>
    <message>
        <source>„%1“ ist ein Ordner. Das Bild wurde nicht gespeichert; bitte einen Dateinamen wählen.</source>
        <extracomment>Message box after saving the chart&apos;s picture under the name of a folder; %1 is the folder.</extracomment>
        <translation>„%1” jest folderem. Obraz nie został zapisany; wybierz nazwę pliku.</translation>
    </message>
    <message>
        <source>&amp;Kopieren</source>
        <extracomment>Entry of the chart&apos;s context menu: copies the chart as a picture and its figures as text.</extracomment>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>Als &amp;Text kopieren</source>
        <extracomment>Entry of the chart&apos;s context menu: copies only the figures, as lines of text with tabs.</extracomment>
        <translation>Kopiuj jako &amp;tekst</translation>
    </message>
    <message>
        <source>Als &amp;Bild kopieren</source>
        <extracomment>Entry of the chart&apos;s context menu: copies only the chart&apos;s picture.</extracomment>
        <translation>Kopiuj jako &amp;obraz</translation>
    </message>
    <message>
        <source>Bild &amp;speichern …</source>
        <extracomment>Entry of the chart&apos;s context menu: opens the file dialog to save the chart as a picture (PNG, JPEG …). The ellipsis says that a dialog follows.</extracomment>
        <translation>&amp;Zapisz obraz…</translation>
    </message>
    <message>
        <source>Zu wenig Arbeitsspeicher</source>
        <extracomment>The error box&apos;s text when the chart&apos;s picture cannot be made for want of memory.</extracomment>
        <translation>Za mało pamięci</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <extracomment>Title of the file dialog that saves the chart&apos;s picture.</extracomment>
        <translation>Zapisz obraz</translation>
    </message>
    <message>
        <source>%1-Bilder (%2)</source>
        <extracomment>File type offered in the dialog that saves the chart&apos;s picture; %1 is the type&apos;s name (PNG, JPEG …), %2 its file endings (*.jpg *.jpeg). Keep &quot;(%2)&quot; at the end.</extracomment>
        <translation>Obrazy %1 (%2)</translation>
    </message>
    <message>
        <source>Ein Bild mit der Endung „.%1“ kann nicht geschrieben werden. Das Bild wurde nicht gespeichert; bitte eine dieser Endungen wählen: %2.</source>
        <extracomment>Message box after saving the chart&apos;s picture under a name whose ending names no picture type the program can write; %1 is the ending, %2 the endings it can write.</extracomment>
        <translation>Nie można zapisać obrazu z rozszerzeniem „.%1”. Obraz nie został zapisany; wybierz jedno z tych rozszerzeń: %2.</translation>
    </message>
    <message>
        <source>In die Zwischenablage kopiert</source>
        <extracomment>Shown for a few seconds on the chart after Copy, and told to screen readers.</extracomment>
        <translation>Skopiowano do schowka</translation>
    </message>
    <message>
        <source>Als Text in die Zwischenablage kopiert</source>
        <extracomment>Shown for a few seconds on the chart after Copy as text, and told to screen readers.</extracomment>
        <translation>Skopiowano do schowka jako tekst</translation>
    </message>
    <message>
        <source>Als Bild in die Zwischenablage kopiert</source>
        <extracomment>Shown for a few seconds on the chart after Copy as picture, and told to screen readers.</extracomment>
        <translation>Skopiowano do schowka jako obraz</translation>
    </message>
    <message>
        <source>Gespeichert: %1</source>
        <extracomment>Shown for a few seconds on the chart after the picture was saved; %1 is the file&apos;s name.</extracomment>
        <translation>Zapisano: %1</translation>
    </message>
    <message>
        <source>Auf dem Datenträger mit dem Ordner „%1“ ist nicht genug Platz frei. Der Kalender wurde nicht gespeichert.</source>
        <extracomment>Message box after saving the anniversaries as a calendar file failed for want of disk space; %1 is the folder.</extracomment>
        <translation>Na dysku z folderem „%1” brakuje wolnego miejsca. Kalendarz nie został zapisany.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ ist schreibgeschützt. Der Kalender wurde nicht gespeichert.</source>
        <extracomment>Message box after saving the anniversaries as a calendar file failed: the file is read-only; %1 is the file.</extracomment>
        <translation>Plik „%1” jest tylko do odczytu. Kalendarz nie został zapisany.</translation>
    </message>
    <message>
        <source>In den Ordner „%1“ darf nicht geschrieben werden. Der Kalender wurde nicht gespeichert.</source>
        <extracomment>Message box after saving the anniversaries as a calendar file failed for want of permission; %1 is the folder.</extracomment>
        <translation>Brak uprawnień do zapisu w folderze „%1”. Kalendarz nie został zapisany.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ konnte nicht geschrieben werden. Der Kalender wurde nicht gespeichert.</source>
        <extracomment>Message box after saving the anniversaries as a calendar file failed for another reason; %1 is the file.</extracomment>
        <translation>Nie udało się zapisać pliku „%1”. Kalendarz nie został zapisany.</translation>
    </message>
    <message>
        <source>„%1“ ist ein Ordner. Der Kalender wurde nicht gespeichert; bitte einen Dateinamen wählen.</source>
        <extracomment>Message box after saving the anniversaries under the name of a folder; %1 is the folder.</extracomment>
        <translation>„%1” jest folderem. Kalendarz nie został zapisany; wybierz nazwę pliku.</translation>
    </message>
    <message>
        <source>Geburtsdatum: %1    Zieldatum: %2</source>
        <extracomment>Heading of the printed chart: %1 is the birth date, %2 the target date, as the date fields show them.</extracomment>
        <translation>Data urodzenia: %1    Na dzień: %2</translation>
    </message>
    <message>
        <source>&amp;Jahrestage in den Kalender …</source>
        <extracomment>Entry of the chart&apos;s context menu: opens the file dialog to save every planet&apos;s next anniversary as an event of a calendar file (iCalendar) that calendar programs import.</extracomment>
        <translation>Urodziny do ka&amp;lendarza…</translation>
    </message>
    <message>
        <source>&amp;Drucken …</source>
        <extracomment>Entry of the chart&apos;s context menu: opens the print dialog to print the chart with its two dates on a page. The ellipsis says that a dialog follows.</extracomment>
        <translation>&amp;Drukuj…</translation>
    </message>
    <message>
        <source>Jahrestage in den Kalender</source>
        <extracomment>Title of the file dialog that saves the next anniversaries as a calendar file.</extracomment>
        <translation>Urodziny do kalendarza</translation>
    </message>
    <message>
        <source>Kalenderdateien (*.ics)</source>
        <extracomment>File type offered in the dialog that saves the anniversaries. Keep &quot;(*.ics)&quot; at the end.</extracomment>
        <translation>Pliki kalendarza (*.ics)</translation>
    </message>
    <message>
        <source>Der Kalender wurde gespeichert, aber ohne diese Jahrestage:
%1</source>
        <extracomment>Message box after the anniversaries were saved without those after the year 9999; %1 lists them, one a line, each saying why.</extracomment>
        <translation>Kalendarz zapisano, ale bez tych urodzin:
%1</translation>
    </message>
    <message>
        <source>Das Diagramm konnte nicht gedruckt werden.</source>
        <extracomment>Message box when the chart could not be printed: the printer or the file printed to refused it, or memory ran out.</extracomment>
        <translation>Nie udało się wydrukować wykresu.</translation>
    </message>
</context>
<context>
    <name>app::DatePicker</name>
    <message>
        <source>Kein Datum eingegeben; es bleibt beim %1.</source>
        <extracomment>Shown for a few seconds under a date picker left empty; %1 is the date it keeps.</extracomment>
        <translation>Nie wpisano daty; pozostaje %1.</translation>
    </message>
    <message>
        <source>Kalender</source>
        <extracomment>The calendar button&apos;s tip, and the drop-down calendar as a screen reader names it.</extracomment>
        <translation>Kalendarz</translation>
    </message>
    <message>
        <source>Jahr</source>
        <extracomment>The drop-down calendar&apos;s box for the year.</extracomment>
        <translation>Rok</translation>
    </message>
    <message>
        <source>„%1“: diesen Tag gibt es nicht. Es bleibt beim %2.</source>
        <extracomment>Shown for a few seconds under a date picker: %1 is the typed text, which names a day its month does not have (31.02.2011); %2 the date the picker keeps.</extracomment>
        <translation>„%1”: taki dzień nie istnieje. Pozostaje %2.</translation>
    </message>
    <message>
        <source>„%1“ liegt nicht zwischen %2 und %3. Es bleibt beim %4.</source>
        <extracomment>Shown for a few seconds under a date picker: %1 is the typed text, a date outside the picker&apos;s range from %2 to %3; %4 the date the picker keeps.</extracomment>
        <translation>„%1” nie leży między %2 a %3. Pozostaje %4.</translation>
    </message>
    <message>
        <source>„%1“: dieser Tag ist ein %2. Es bleibt beim %3.</source>
        <extracomment>Shown for a few seconds under a date picker: %1 is the typed text, whose weekday is not the date&apos;s; %2 the date&apos;s real weekday (as QLocale names it, e.g. &quot;Samstag&quot;); %3 the date the picker keeps.</extracomment>
        <translation>„%1”: ten dzień to %2. Pozostaje %3.</translation>
    </message>
    <message>
        <source>TT</source>
        <extracomment>Stands for the two digits of the day in the form of a date, as in TT.MM.JJJJ.</extracomment>
        <translation>DD</translation>
    </message>
    <message>
        <source>MM</source>
        <extracomment>Stands for the two digits of the month in the form of a date, as in TT.MM.JJJJ.</extracomment>
        <translation>MM</translation>
    </message>
    <message>
        <source>JJJJ</source>
        <extracomment>Stands for the four digits of the year in the form of a date, as in TT.MM.JJJJ.</extracomment>
        <translation>RRRR</translation>
    </message>
    <message>
        <source>„%1“ ist kein Datum; bitte als %2 eingeben. Es bleibt beim %3.</source>
        <extracomment>Shown for a few seconds under a date picker whose typed text is no date; %1 is that text, %2 the form a date takes in the user&apos;s locale (as TT.MM.JJJJ), %3 the date the picker keeps. One line, under 70 characters if possible.</extracomment>
        <translation>„%1” nie jest datą; wpisz ją jako %2. Pozostaje %3.</translation>
    </message>
    <message>
        <source>%1 (Jahre der Zeitrechnung der Region: %2 ist %3)</source>
        <extracomment>Follows the form of a date (%1, as TT/MM/JJJJ) in the note under a date picker where the locale counts years in an era of its own (the Buddhist era in Thai): %2 is the year of that era that %3, a year of the Gregorian calendar, is.</extracomment>
        <translation>%1 (lata ery regionu: %2 to %3)</translation>
    </message>
</context>
<context>
    <name>app::MainWindow</name>
    <message>
        <source>Alter auf den Planeten</source>
        <extracomment>The chart&apos;s name for screen readers.</extracomment>
        <translation>Wiek na planetach</translation>
    </message>
    <message>
        <source>Berechnung des &quot;Alters&quot; in Planetenjahren 
und -tagen auf einem der 8 Planeten.</source>
        <extracomment>The bar&apos;s description, right of the pickers, in two lines split by the line break, each at most about 290 pixels at 12 pixels (some 45 characters). Screen readers read it as the chart&apos;s description without the line break, so end the first line with a space.</extracomment>
        <translation>Obliczanie „wieku” w latach i dniach 
każdej z 8 planet.</translation>
    </message>
    <message>
        <source>&amp;Geburtsdatum</source>
        <extracomment>Caption left of the birth date&apos;s picker, bold 12 pixels; also the picker&apos;s name for screen readers. The picker starts 108 pixels from the caption&apos;s left edge: keep it under about 100 pixels (some 13 letters). The letter after &apos;&amp;&apos; is underlined and Alt with it moves to the picker: a letter of the caption, not the target date caption&apos;s; where the script has no such letter, a Latin one in brackets at the end, as in &quot;(&amp;B)&quot;.</extracomment>
        <translation>&amp;Data urodzenia</translation>
    </message>
    <message>
        <source>&amp;Zieldatum</source>
        <extracomment>Caption left of the target date&apos;s picker (today when the program starts), bold 12 pixels; also the picker&apos;s name for screen readers. The picker starts 80 pixels from the caption&apos;s left edge: keep it under about 75 pixels (some 10 letters). The letter after &apos;&amp;&apos; is underlined and Alt with it moves to the picker: a letter of the caption, not the birth date caption&apos;s; where the script has no such letter, a Latin one in brackets at the end.</extracomment>
        <translation>&amp;Na dzień</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <extracomment>Entry of the chart&apos;s context menu, also the F1 key: opens a short help.</extracomment>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>Über &amp;Umlaufuhr …</source>
        <extracomment>Entry of the chart&apos;s context menu: opens the box with the program&apos;s name, version and licence. The ellipsis says that a box follows.</extracomment>
        <translation>&amp;Informacje o Umlaufuhr…</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Umlaufuhr&lt;/b&gt; zeigt, wie alt man auf jedem der acht Planeten ist.&lt;/p&gt;&lt;p&gt;Jeder Planet hat vier Zeilen: das Alter in Jahren des Planeten, das Alter in seinen Tagen und in zwei Zeilen den nächsten Jahrestag, den Tag, an dem man dort ein volles Jahr älter wird (bei der Erde den Geburtstag).&lt;/p&gt;&lt;p&gt;Daten werden so eingegeben, wie die Felder sie zeigen, zum Beispiel &lt;b&gt;%1&lt;/b&gt;. Die Tafel rechnet nach jedem Datum sofort neu.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Tasten:&lt;/b&gt; Tab wechselt zwischen den Feldern und der Tafel. Im Feld ändern Pfeil hoch und runter Tag, Monat oder Jahr, F4 öffnet den Kalender. In der Tafel wählen die Pfeiltasten den Planeten, die Menütaste öffnet ihr Menü, Strg+C kopiert sie und Strg+S speichert sie als Bild.&lt;/p&gt;</source>
        <extracomment>The help box&apos;s text (F1), rich text. %1 is a date as the pickers show it in the user&apos;s locale (24 December 1990); keep the names of the keys as the user&apos;s keyboard shows them.</extracomment>
        <translation>&lt;p&gt;&lt;b&gt;Umlaufuhr&lt;/b&gt; pokazuje, ile ma się lat na każdej z ośmiu planet.&lt;/p&gt;&lt;p&gt;Każda planeta ma cztery wiersze: wiek w latach planety, wiek w dniach planety oraz, w dwóch wierszach, następne urodziny na tej planecie, dzień, w którym jest się tam o rok starszym.&lt;/p&gt;&lt;p&gt;Daty wpisuje się tak, jak pokazują je pola, na przykład &lt;b&gt;%1&lt;/b&gt;. Tabela jest przeliczana po każdej dacie.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Klawisze:&lt;/b&gt; Tab przechodzi między polami i tabelą. W polu strzałki w górę i w dół zmieniają dzień, miesiąc lub rok, F4 otwiera kalendarz. W tabeli strzałki wybierają planetę, klawisz menu otwiera jej menu, Ctrl+C ją kopiuje, a Ctrl+S zapisuje jako obraz.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Umlaufuhr&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;Das Alter auf den acht Planeten zu einem Geburts- und einem Zieldatum.&lt;/p&gt;&lt;p&gt;Freie Software unter der GNU General Public License, Version 3 oder später.&lt;/p&gt;</source>
        <extracomment>The about box&apos;s text, rich text. %1 is the version, such as 1.0.</extracomment>
        <translation>&lt;p&gt;&lt;b&gt;Umlaufuhr&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;Wiek na ośmiu planetach dla daty urodzenia na wybrany dzień.&lt;/p&gt;&lt;p&gt;Wolne oprogramowanie na licencji GNU General Public License w wersji 3 lub późniejszej.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Strg+P druckt die Tafel. „Jahrestage in den Kalender …“ im Menü der Tafel speichert die nächsten Jahrestage als Kalenderdatei.&lt;/p&gt;</source>
        <extracomment>The help box&apos;s last paragraph (F1), rich text, after the keys; keep the names of the keys as the user&apos;s keyboard shows them and the menu entry&apos;s name as it is translated.</extracomment>
        <translation>&lt;p&gt;Ctrl+P drukuje tabelę. „Urodziny do kalendarza…” w menu tabeli zapisuje najbliższe urodziny jako plik kalendarza.&lt;/p&gt;</translation>
    </message>
</context>
</TS>
