#!/usr/bin/env python3
"""The anniversaries saved as a calendar file, read by Python's icalendar as a calendar program
reads them, held against the chart's texts for the same dates.

Usage: anniversary_calendar_test.py ANNIVERSARY_CALENDAR_TOOL
"""
import datetime
import os
import subprocess
import sys
import tempfile
import unittest

import icalendar

TOOL = None


def saved(language, locale, birth, target):
    """The calendar saved for the two dates, parsed, with the chart's lines the tool printed:
    {planet name: date line} and the notes of what was left out."""
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, 'jahrestage.ics')
        env = dict(os.environ, LC_ALL=locale, LANGUAGE=language)
        out = subprocess.run([TOOL, language, birth, target, path], env=env, check=True,
                             capture_output=True, text=True).stdout
        with open(path, 'rb') as file:
            raw = file.read()
    lines = out.split('\n')
    cut = lines.index('left out')
    chart = dict(line.split('\t') for line in lines[:cut])
    notes = [line for line in lines[cut + 1:] if line]
    return icalendar.Calendar.from_ical(raw), raw, chart, notes


def events(calendar):
    return list(calendar.walk('VEVENT'))


def planet_of(event, chart):
    """The chart's planet an event is of, by the name its description begins with."""
    description = str(event['DESCRIPTION'])
    names = [name for name in chart if description.startswith(name + ' ')]
    assert len(names) == 1, description
    return names[0]


def german(day):
    return f'{day.day:02}.{day.month:02}.{day.year}'


class Dates(unittest.TestCase):
    # Each case: the dates, and the planets whose anniversary lies after the year 9999.
    CASES = [
        ('1 January birth', '1990-01-01', '2024-06-01', []),
        ('29 February birth, birthday in a common year', '1984-02-29', '2022-06-01', []),
        ('29 February birth, birthday in a leap year', '1984-02-29', '2023-06-01', []),
        ('target before the birth', '2011-08-08', '1978-10-18', []),
        ('five-digit year', '1980-05-03', '9999-06-01',
         ['Erde', 'Mars', 'Saturn', 'Uranus', 'Neptun']),
    ]

    def test_every_event_on_the_day_the_chart_shows(self):
        for name, birth, target, beyond in self.CASES:
            with self.subTest(name):
                calendar, raw, chart, notes = saved('de', 'de_DE.UTF-8', birth, target)
                self.assertEqual(str(calendar['VERSION']), '2.0')
                self.assertIn('PRODID', calendar)
                found = {}
                for event in events(calendar):
                    start = event['DTSTART']
                    self.assertEqual(start.params.get('VALUE'), 'DATE')
                    self.assertIs(type(start.dt), datetime.date)
                    if 'DTEND' in event:
                        self.assertEqual(event['DTEND'].dt - start.dt, datetime.timedelta(1))
                    self.assertTrue(str(event['UID']))
                    self.assertIsNotNone(event['DTSTAMP'].dt.tzinfo)
                    found[planet_of(event, chart)] = german(start.dt)
                within = {planet: day for planet, day in chart.items() if planet not in beyond}
                self.assertEqual(found, within)
                # Each left out is said so in the file and to the user, with its day as the chart
                # shows it.
                self.assertEqual(len(notes), len(beyond))
                left_out = calendar.get('X-UMLAUFUHR-LEFT-OUT', [])
                left_out = [str(n) for n in (left_out if isinstance(left_out, list) else [left_out])]
                self.assertEqual(left_out, notes)
                for planet, note in zip(beyond, notes):
                    self.assertTrue(note.startswith(planet + ': '), note)
                    self.assertIn(' am ' + chart[planet] + ' fehlt im Kalender', note)
                    self.assertRegex(chart[planet], r'\.\d{5}$')
                # Lines of at most 75 octets, ended by CRLF, as RFC 5545 writes them.
                for line in raw.split(b'\r\n'):
                    self.assertLessEqual(len(line), 75, line)

    def test_the_birthday_event_says_the_planet_birth_and_age(self):
        calendar, _, chart, _ = saved('de', 'de_DE.UTF-8', '1980-05-03', '2024-06-01')
        descriptions = sorted(str(e['DESCRIPTION']) for e in events(calendar))
        self.assertIn('Erde · Geburtsdatum 03.05.1980 · an diesem Tag 45 Erdjahre', descriptions)
        self.assertIn('Mars · Geburtsdatum 03.05.1980 · an diesem Tag 24 Marsjahre', descriptions)


class Titles(unittest.TestCase):
    # What is reached on each day, in table order, for 3 May 1980 to 1 June 2024.
    CASES = [
        ('de', 'de_DE.UTF-8', ['184. Merkurjahr', '72. Venusjahr', '45. Geburtstag',
                               '24. Marsjahr', '4. Jupiterjahr', '2. Saturnjahr', '1. Uranusjahr',
                               '1. Neptunjahr']),
        ('en', 'en_US.UTF-8', ['Mercury year 184', 'Venus year 72', '45th birthday',
                               'Mars year 24', 'Jupiter year 4', 'Saturn year 2', 'Uranus year 1',
                               'Neptune year 1']),
        ('ja', 'ja_JP.UTF-8', ['184回目の水星年', '72回目の金星年', '45回目の誕生日',
                               '24回目の火星年', '4回目の木星年', '2回目の土星年', '1回目の天王星年',
                               '1回目の海王星年']),
    ]

    def test_titles_in_the_users_language(self):
        for language, locale, titles in self.CASES:
            with self.subTest(language):
                calendar, _, chart, _ = saved(language, locale, '1980-05-03', '2024-06-01')
                order = list(chart)
                by_planet = {planet_of(e, chart): str(e['SUMMARY']) for e in events(calendar)}
                self.assertEqual([by_planet[planet] for planet in order], titles)

    # English tells its ordinals apart by the last digits.
    ORDINALS = [
        ('2003-05-03', '2024-06-01', '22nd birthday'),
        ('2012-05-03', '2024-06-01', '13th birthday'),
        ('2021-05-03', '2024-06-01', '4th birthday'),
        ('2022-05-03', '2024-06-01', '3rd birthday'),
        ('2024-05-03', '2024-06-01', '1st birthday'),
        ('1923-05-03', '2024-06-01', '102nd birthday'),
        ('1913-05-03', '2024-06-01', '112th birthday'),
    ]

    def test_english_birthdays(self):
        for birth, target, title in self.ORDINALS:
            with self.subTest(birth):
                calendar, _, chart, _ = saved('en', 'en_US.UTF-8', birth, target)
                birthdays = [str(e['SUMMARY']) for e in events(calendar)
                             if planet_of(e, chart) == 'Earth']
                self.assertEqual(birthdays, [title])


if __name__ == '__main__':
    TOOL = sys.argv.pop(1)
    unittest.main()
