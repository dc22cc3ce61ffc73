<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="de">
<context>
    <name>Chart</name>
    <message>
        <source>Merkur</source>
        <extracomment>Planet name, bold, centred under its picture. Neighbouring planets are 238 pixels apart; keep it to the usual short name (at most about 12 letters).</extracomment>
        <translation>Меркурий</translation>
    </message>
    <message>
        <source>Venus</source>
        <extracomment>Planet name, bold, centred under its picture (see Merkur).</extracomment>
        <translation>Венера</translation>
    </message>
    <message>
        <source>Erde</source>
        <extracomment>Planet name, bold, centred under its picture (see Merkur).</extracomment>
        <translation>Земля</translation>
    </message>
    <message>
        <source>Mars</source>
        <extracomment>Planet name, bold, centred under its picture (see Merkur).</extracomment>
        <translation>Марс</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <extracomment>Planet name, bold, centred under its picture (see Merkur).</extracomment>
        <translation>Юпитер</translation>
    </message>
    <message>
        <source>Saturn</source>
        <extracomment>Planet name, bold, centred under its picture (see Merkur).</extracomment>
        <translation>Сатурн</translation>
    </message>
    <message>
        <source>Uranus</source>
        <extracomment>Planet name, bold, centred under its picture (see Merkur).</extracomment>
        <translation>Уран</translation>
    </message>
    <message>
        <source>Neptun</source>
        <extracomment>Planet name, bold, centred under its picture (see Merkur).</extracomment>
        <translation>Нептун</translation>
    </message>
    <message>
        <source>%1 Merkurjahre</source>
        <extracomment>First line under Mercury&apos;s name: the age in Mercury&apos;s years. %1 is the number, up to &quot;-34871,46&quot; in the language&apos;s digits and separator. The whole line may be 234 pixels wide at the regular 14-point size (about 22 characters); use the language&apos;s usual short wording, and keep %1 first if the language allows.</extracomment>
        <translation>Лет: %1</translation>
    </message>
    <message>
        <source>%1 Merkurtage</source>
        <extracomment>Second line under Mercury&apos;s name: the age in Mercury&apos;s solar days (from one sunrise to the next). %1 is the number, up to &quot;-52308,06&quot;; at most 234 pixels (see the years line).</extracomment>
        <translation>Суток: %1</translation>
    </message>
    <message>
        <source>%1 Venusjahre</source>
        <extracomment>Venus&apos;s years line, %1 up to &quot;-13652,01&quot; (see &quot;%1 Merkurjahre&quot;).</extracomment>
        <translation>Лет: %1</translation>
    </message>
    <message>
        <source>%1 Venustage</source>
        <extracomment>Venus&apos;s days line, %1 up to &quot;-12623,18&quot; (see &quot;%1 Merkurtage&quot;).</extracomment>
        <translation>Суток: %1</translation>
    </message>
    <message>
        <source>%1 Erdjahre</source>
        <extracomment>Earth&apos;s years line, %1 up to &quot;-8398,68&quot; (see &quot;%1 Merkurjahre&quot;).</extracomment>
        <translation>Лет: %1</translation>
    </message>
    <message>
        <source>%1 Erdtage</source>
        <extracomment>Earth&apos;s days line, %1 up to &quot;-3067670&quot;, always whole days (see &quot;%1 Merkurtage&quot;).</extracomment>
        <translation>Суток: %1</translation>
    </message>
    <message>
        <source>%1 Marsjahre</source>
        <extracomment>Mars&apos;s years line, %1 up to &quot;-4465,37&quot; (see &quot;%1 Merkurjahre&quot;).</extracomment>
        <translation>Лет: %1</translation>
    </message>
    <message>
        <source>%1 Marstage</source>
        <extracomment>Mars&apos;s days line, %1 up to &quot;-2990057,82&quot; (see &quot;%1 Merkurtage&quot;).</extracomment>
        <translation>Суток: %1</translation>
    </message>
    <message>
        <source>%1 Jupiterjahre</source>
        <extracomment>Jupiter&apos;s years line, %1 up to &quot;-707,99&quot; (see &quot;%1 Merkurjahre&quot;).</extracomment>
        <translation>Лет: %1</translation>
    </message>
    <message>
        <source>%1 Jupitertage</source>
        <extracomment>Jupiter&apos;s days line, %1 up to &quot;-7418073,22&quot;, the widest number (see &quot;%1 Merkurtage&quot;).</extracomment>
        <translation>Суток: %1</translation>
    </message>
    <message>
        <source>%1 Saturnjahre</source>
        <extracomment>Saturn&apos;s years line, %1 up to &quot;-285,21&quot; (see &quot;%1 Merkurjahre&quot;).</extracomment>
        <translation>Лет: %1</translation>
    </message>
    <message>
        <source>%1 Saturntage</source>
        <extracomment>Saturn&apos;s days line, %1 up to &quot;-6909011,06&quot; (see &quot;%1 Merkurtage&quot;).</extracomment>
        <translation>Суток: %1</translation>
    </message>
    <message>
        <source>%1 Uranusjahre</source>
        <extracomment>Uranus&apos;s years line, %1 up to &quot;-99,96&quot; (see &quot;%1 Merkurjahre&quot;).</extracomment>
        <translation>Лет: %1</translation>
    </message>
    <message>
        <source>%1 Uranustage</source>
        <extracomment>Uranus&apos;s days line, %1 up to &quot;-4270558,1&quot; (see &quot;%1 Merkurtage&quot;).</extracomment>
        <translation>Суток: %1</translation>
    </message>
    <message>
        <source>%1 Neptunjahre</source>
        <extracomment>Neptune&apos;s years line, %1 up to &quot;-50,97&quot; (see &quot;%1 Merkurjahre&quot;).</extracomment>
        <translation>Лет: %1</translation>
    </message>
    <message>
        <source>%1 Neptuntage</source>
        <extracomment>Neptune&apos;s days line, %1 up to &quot;-4570085,66&quot; (see &quot;%1 Merkurtage&quot;).</extracomment>
        <translation>Суток: %1</translation>
    </message>
    <message>
        <source>Jahrestag am </source>
        <extracomment>Third line of each planet&apos;s block, before the date of the next full planet year shown on the line below it (&quot;anniversary on&quot;). Keep the trailing space. At most 234 pixels.</extracomment>
        <translation>Годовщина </translation>
    </message>
    <message>
        <source>,</source>
        <extracomment>The decimal separator of the years and days lines, one character: the one the language writes between whole part and decimals (German &quot;,&quot;, English &quot;.&quot;).</extracomment>
        <translation>,</translation>
    </message>
</context>
</TS>
